#pragma once

#include <QWidget>

class QLabel;

// A small centred line of secondary text with no row around it, as under
// the last group of the settings list.
class PureTextTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit PureTextTableViewCell(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    QLabel* m_label;
};
