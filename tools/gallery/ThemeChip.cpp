/*
 * Paints a checkable round swatch. Auto-exclusive, so checking one chip unchecks its siblings in
 * the same parent.
 */
#include "ThemeChip.h"

#include <QPainter>

ThemeChip::ThemeChip(const QColor& fill, const QColor& ring, const QString& name, QWidget* parent)
    : QAbstractButton(parent), m_fill(fill), m_ring(ring) {
    setCheckable(true);
    setAutoExclusive(true);
    setToolTip(name);
    setCursor(Qt::PointingHandCursor);
    // Pins the chip to its 34 by 34 size hint.
    setFixedSize(sizeHint());
}

void ThemeChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1.5-pixel inset keeps the 2-pixel check ring inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (isChecked()) {
        painter.setPen(QPen(QColor(28, 28, 30), 2));
        painter.drawEllipse(bounds);
    }
    painter.setPen(QPen(m_ring, 1));
    painter.setBrush(m_fill);
    // The colour disc sits 5 pixels inside the check ring, leaving a gap between them.
    painter.drawEllipse(bounds.adjusted(5, 5, -5, -5));
}
