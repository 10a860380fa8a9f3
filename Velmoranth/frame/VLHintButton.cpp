#include "VLHintButton.h"

#include "FocusRing.h"
#include "SystemFont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kEdgeInset = 20;
constexpr int kIconSide = 22;
const QColor kPressedColor(237, 237, 237);

}  // namespace

VLHintButton::VLHintButton(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kEdgeInset, 0, kEdgeInset, 0);
    row->setSpacing(12);
    row->addWidget(label(), 1, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(imageView(), 0, Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QLabel* VLHintButton::label() {
    if (!m_label) {
        m_label = new QLabel(this);
        m_label->setFont(vl::systemFont(14, QFont::Medium));
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        m_label->setPalette(palette);
    }
    return m_label;
}

vl::ImageView* VLHintButton::imageView() {
    if (!m_imageView) {
        m_imageView = new vl::ImageView(this);
        m_imageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
        m_imageView->setFixedSize(kIconSide, kIconSide);
    }
    return m_imageView;
}

void VLHintButton::setBackgroundColor(const QColor& color) {
    m_layer.backgroundColor = color;
    update();
}

void VLHintButton::clicked() {
    if (clickedCallback)
        clickedCallback();
}

QSize VLHintButton::sizeHint() const {
    return QSize(280, 50);
}

void VLHintButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_layer.paint(painter, rect());
    vl::FocusRing::paint(painter, *this, QRectF(rect()), m_layer.cornerRadius,
                         label()->palette().color(QPalette::WindowText));
}

void VLHintButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    setBackgroundColor(kPressedColor);
}

void VLHintButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    touchesEnded();
    if (rect().contains(event->position().toPoint()))
        clicked();
}

void VLHintButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VLHintButton::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_pressed)
        touchesEnded();
}

void VLHintButton::touchesEnded() {
    m_pressed = false;
    setBackgroundColor(Qt::white);
}
