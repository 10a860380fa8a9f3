/*
 * Lays out the item's icon above its title, tints both from its state, and turns a left-button
 * release inside it into a selection through its delegate. setState only stores the state;
 * updateAppearance applies it.
 */
#include "VLTabBarItem.h"

#include "ImageView.h"
#include "SystemColors.h"
#include "SystemFont.h"
#include "VLTabBarItemDelegate.h"

#include <QLabel>
#include <QMouseEvent>

VLTabBarItem::VLTabBarItem(const QRect& frame, QWidget* parent)
    : QWidget(parent), m_imageView(new vl::ImageView(this)), m_title(new QLabel(this)) {
    setGeometry(frame);
    m_imageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_imageView->setTintColor(vl::SystemColors::quaternaryLabel());
    m_title->setFont(vl::systemFont(10, QFont::DemiBold));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    updateAppearance();
}

void VLTabBarItem::select() {
    // With no delegate or no index, a tap does nothing.
    if (m_delegate && m_itemIndex)
        m_delegate->setSelectedIndex(*m_itemIndex);
}

void VLTabBarItem::updateAppearance() {
    const QColor color =
        m_state == VLTabBarItemState::active ? vl::SystemColors::label() : vl::SystemColors::quaternaryLabel();
    m_imageView->setTintColor(color);
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, color);
    m_title->setPalette(palette);
}

void VLTabBarItem::handleTap() {
    select();
}

void VLTabBarItem::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged outside the item before release does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        handleTap();
    QWidget::mouseReleaseEvent(event);
}

void VLTabBarItem::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // For example, on an item 80×60 the icon is 24×24 at (28, 11), and the title starts at 38 and
    // is 22 high.
    const int imageTop = height() / 2 - imageRaise - imageSide / 2;
    m_imageView->setGeometry((width() - imageSide) / 2, imageTop, imageSide, imageSide);
    const int titleTop = imageTop + imageSide + titleGap;
    m_title->setGeometry(0, titleTop, width(), std::max(0, height() - titleTop));
}
