#pragma once

#include "VLStyle.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class VLButton;
class VLHintButton;
class VLInteractiveCell;

// The controls that screens put on plain light ground: the hint button,
// pressable cards, the palette of the theme on show and the two button styles.
class ControlsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ControlsPanel(QWidget* parent = nullptr);
    void applyTheme(VLStyle style);
    // Holds the middle card pressed, as it looks under a finger.
    void showPressedCard();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeSection(const QString& title, QWidget* content);
    QWidget* makeHints();
    QWidget* makeCards();
    QWidget* makeButtons();

    VLHintButton* m_hint = nullptr;
    VLHintButton* m_hintPressed = nullptr;
    QList<VLInteractiveCell*> m_cards;
    QWidget* m_swatches = nullptr;
    QGridLayout* m_swatchGrid = nullptr;
    QLabel* m_paletteTitle = nullptr;
    VLButton* m_filled = nullptr;
    VLButton* m_outlined = nullptr;
};
