#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws a sidebar row: the icon in the list's tint colour and the title; the
// selected row sits on a rounded plate of the tint colour, in white.
class SidebarCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SidebarCellDelegate(const QColor& tint, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int rowHeight = 40;
    static constexpr int iconSide = 22;

private:
    QColor m_tint;
};
