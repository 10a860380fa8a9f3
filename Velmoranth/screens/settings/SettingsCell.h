#pragma once

#include <QWidget>

#include "SettingsItem.h"

class QLabel;

namespace vl {
class ImageView;
}

// A row of the inset-grouped settings list: its title, then for a normal
// row its picture and a disclosure mark, or for a centred-text row just the
// centred title. The first and the last row of a section round the group's
// corners; a hairline parts the rows between. A row with nothing to open
// draws its title greyed.
class SettingsCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumRowHeight = 44;
    static constexpr qreal groupCornerRadius = 10;

    explicit SettingsCell(QWidget* parent = nullptr);

    QLabel* textLabel() const { return m_textLabel; }
    vl::ImageView* accessoryView() const { return m_accessoryView; }
    const SettingsItem& item() const { return m_item; }
    bool hasDisclosureIndicator() const;

    void configure(const SettingsItem& item, bool firstInSection, bool lastInSection);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    QLabel* m_textLabel;
    vl::ImageView* m_accessoryView;
    SettingsItem m_item;
    bool m_first = true;
    bool m_last = true;
};
