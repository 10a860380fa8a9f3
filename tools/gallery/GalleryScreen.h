#pragma once

#include "VLStyle.h"

#include "Screen.h"

class ControlsPanel;
class PracticePreview;
class QAbstractButton;

// The gallery's one screen: a practice screen in the chosen theme beside
// the controls of light ground, with a theme switch in the navigation bar.
class GalleryScreen : public vl::Screen {
    Q_OBJECT
public:
    explicit GalleryScreen(QWidget* parent = nullptr);
    void showTheme(VLStyle style);
    VLStyle theme() const { return m_theme; }
    ControlsPanel* controls() const { return m_controls; }

    static QString themeName(VLStyle style);

protected:
    void viewDidLoad() override;

private:
    QWidget* makeThemeSwitch();

    VLStyle m_theme = VLStyle::green;
    PracticePreview* m_preview = nullptr;
    ControlsPanel* m_controls = nullptr;
    QList<QAbstractButton*> m_themeButtons;
};
