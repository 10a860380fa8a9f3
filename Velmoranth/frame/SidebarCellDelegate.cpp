/*
 * Paints each sidebar row by hand: a rounded plate inset inside the row, filled with the tint when
 * selected or the quaternary label colour on hover, then the tinted icon, the elided title and,
 * with focus, a ring around the plate. Painter state is saved and restored around all of it.
 */
#include "SidebarCellDelegate.h"

#include "FocusRing.h"
#include "Image.h"
#include "SystemColors.h"
#include "SystemFont.h"

#include <QPainter>

namespace {

// Space from the plate's left edge to the icon, between icon and title, and from the title to the
// plate's right edge.
constexpr int horizontalInset = 12;
constexpr int plateInset = 10;
constexpr qreal plateRadius = 8;

}  // namespace

SidebarCellDelegate::SidebarCellDelegate(const QColor& tint, QObject* parent)
    : QStyledItemDelegate(parent), m_tint(tint) {}

void SidebarCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor& tint = m_tint;
    // A row 200 wide and 40 high at the origin gives a plate from x 10 to 190 and y 2 to 38.
    const QRectF plate = QRectF(option.rect).adjusted(plateInset, 2, -plateInset, -2);
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        painter->drawRoundedRect(plate, plateRadius, plateRadius);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(vl::SystemColors::quaternaryLabel());
        painter->drawRoundedRect(plate, plateRadius, plateRadius);
    }
    const int iconLeft = int(plate.left()) + horizontalInset;
    // The icon is centred on the plate: with the plate from y 2 to 38 the centre is 20, so a
    // 22-pixel icon spans y 9 to 31.
    const QRectF iconRect(iconLeft, plate.center().y() - iconSide / 2.0, iconSide, iconSide);
    const auto image = index.data(Qt::DecorationRole).value<vl::Image>();
    // On the tint plate the icon turns white to stay visible; elsewhere it takes the tint.
    if (!image.isNull())
        image.tinted(selected ? QColor(Qt::white) : tint).draw(*painter, iconRect);
    painter->setFont(vl::systemFont(15));
    painter->setPen(selected ? QColor(Qt::white) : vl::SystemColors::label());
    // The title gets what is left after the icon and an inset on each side, so elided text stops
    // short of the plate's edge.
    const QRectF textRect(iconRect.right() + horizontalInset, plate.top(), plate.right() - iconRect.right() - 2 * horizontalInset,
                          plate.height());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                      painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        int(textRect.width())));
    if (option.state & QStyle::State_HasFocus)
        vl::FocusRing::paint(*painter, plate, plateRadius, selected ? QColor(Qt::white) : tint);
    painter->restore();
}

QSize SidebarCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // The height is fixed at rowHeight; the width follows the view.
    return {option.rect.width(), rowHeight};
}
