/*
 * A panel that is a child of its window and ignores the mouse, so clicks reach the window. It is
 * sized to its word-wrapped text plus padding and centred in the window. An event filter installed
 * on the window at construction re-centres it on each resize.
 */
#include "HudView.h"

#include "SystemFont.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace vl {

namespace {

constexpr int kPaddingX = 28;
constexpr int kPaddingY = 18;
constexpr int kMaxTextWidth = 360;

}  // namespace

HudView::HudView(const QString& text, QWidget* window) : QWidget(window), m_text(text) {
    setObjectName("vl.hud");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(systemFont(16, QFont::Medium));
    window->installEventFilter(this);
    place();
}

void HudView::place() {
    // The text wraps at 360 wide; the 1000 height only bounds the layout. Text measuring 200 by 20
    // gives a 256 by 56 panel, and very short text is widened to 120.
    const QRect textBox = fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, 1000),
                                                     Qt::AlignCenter | Qt::TextWordWrap, m_text);
    const QSize size(qMax(textBox.width() + 2 * kPaddingX, 120), textBox.height() + 2 * kPaddingY);
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(parentWidget()->rect().center());
    setGeometry(frame);
}

void HudView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 14, 14);
    // A near-black fill with alpha 225 of 255, so the window shows through faintly.
    painter.fillPath(panel, QColor(28, 28, 30, 225));
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY),
                     Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

bool HudView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // Returns false so the window still handles its own resize.
    return false;
}

}  // namespace vl
