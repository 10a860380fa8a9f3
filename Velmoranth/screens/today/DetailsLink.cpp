/*
 * Implements a small link reached by Tab: a label and a chevron, both accent green, in one row.
 * m_pressed holds the press from mouse press to release, and shows as a faint green rounded fill.
 * The focus ring is handed to FocusRing on every paint. activated fires on a left-button release
 * inside the widget, or on Space, Return or Enter.
 */
#include "DetailsLink.h"

#include <ColorWithAlpha.h>
#include <FocusRing.h>
#include <ImageView.h>
#include <ScreenParts.h>
#include <SystemFont.h>
#include <VLStyle.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kChevronSide = 12;

}  // namespace

DetailsLink::DetailsLink(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_chevron(new vl::ImageView(this)) {
    m_label->setFont(vl::systemFont(15, QFont::Medium));
    m_label->setTextFormat(Qt::PlainText);
    setLabelTextColor(m_label, VLStyle::accentGreen());
    m_chevron->setImage(vl::Image::named(chevronPicture));
    m_chevron->setTintColor(VLStyle::accentGreen());
    m_chevron->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_chevron->setFixedSize(kChevronSide, kChevronSide);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(9, 6, 9, 6);
    row->setSpacing(4);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);

    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void DetailsLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_pressed) {
        painter.setPen(Qt::NoPen);
        // A 0.12-alpha green fill, using the same radius of 8 as the focus ring.
        painter.setBrush(withAlpha(VLStyle::accentGreen(), 0.12));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    vl::FocusRing::paint(painter, *this, QRectF(rect()), 8, VLStyle::accentGreen());
}

void DetailsLink::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QWidget and do not start a press.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    update();
}

void DetailsLink::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a matching left press is passed on.
    if (!m_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    update();
    // Releasing outside clears the press but does not emit, so dragging off the link cancels it.
    if (rect().contains(event->position().toPoint()))
        emit activated();
}

void DetailsLink::keyPressEvent(QKeyEvent* event) {
    // Return is the main keyboard key and Enter the keypad key. These keys are consumed and not
    // passed to QWidget.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}
