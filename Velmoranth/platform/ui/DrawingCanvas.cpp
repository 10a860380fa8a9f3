/*
 * Turns left-button drags into DrawingShape strokes and paints them. A press opens a new shape
 * with the next id and the current stroke settings. Moves and the release add points through
 * extendStroke, which finds the active shape by id and repaints only the part that changed; the
 * release clears the active id. paintEvent and renderOver paint every shape in list order, using
 * the colours of an appearance.
 */
#include "DrawingCanvas.h"

#include "Appearance.h"
#include "installAccessibleFactory.h"

#include <QAccessibleWidget>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vl {

namespace {

// A screen reader meets the canvas as a drawing area with the name its
// screen gives it.
QAccessibleInterface* canvasInterface(const QString& className, QObject* object) {
    // Any other class gets null, so other factories can answer for it.
    if (className == QLatin1String("vl::DrawingCanvas") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    return nullptr;
}

}  // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent) {
    // On a resize, Qt then repaints only the newly exposed area, not the strokes already drawn.
    setAttribute(Qt::WA_StaticContents);
    setCursor(Qt::CrossCursor);
    installAccessibleFactory(&canvasInterface);
}

void DrawingCanvas::setTool(const PenTool& tool) {
    m_tool = tool;
}

void DrawingCanvas::removeShape(const DrawingShape& shape) {
    const auto removed = m_shapes.removeIf([&](const DrawingShape& s) { return s.id() == shape.id(); });
    // An id that is not in the drawing changes nothing and emits no signal.
    if (removed == 0)
        return;
    update();
    emit drawingChanged();
}

QImage DrawingCanvas::renderOver(const QImage& image, qreal scale) const {
    return renderOver(image, scale, Appearance::isDark());
}

QImage DrawingCanvas::renderOver(const QImage& image, qreal scale, bool darkAppearance) const {
    if (image.isNull())
        return {};
    // For any scale of 0 or below, the widget's device pixel ratio is used. A 200×100-point image
    // at scale 2 gives a 400×200-pixel result with ratio 2, so the painter still works in points.
    const qreal pixelsPerPoint = scale > 0 ? scale : devicePixelRatioF();
    const QSizeF points = image.deviceIndependentSize();
    QImage result((points * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(pixelsPerPoint);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRectF(QPointF(), points), image);
    for (const DrawingShape& shape : m_shapes)
        shape.paint(painter, darkAppearance);
    return result;
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = Appearance::isDark();
    for (const DrawingShape& shape : m_shapes)
        shape.paint(painter, dark);
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event) {
    // Ignoring the event lets it pass on to the parent widget.
    if (!m_tool || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Ids count up from 1 and are never reused on this canvas.
    m_activeId = m_nextId++;
    m_shapes.append(DrawingShape(*m_activeId, m_settings.strokeWidth, m_settings.strokeColor));
    // The press point goes in at once, so a tap alone leaves a dot.
    extendStroke(event->position());
    // The signal is sent when a stroke begins, not on each move.
    emit drawingChanged();
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event) {
    // With no stroke under way, extendStroke does nothing.
    extendStroke(event->position());
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button leaves the stroke open.
    if (event->button() != Qt::LeftButton)
        return;
    extendStroke(event->position());
    m_activeId.reset();
}

void DrawingCanvas::changeEvent(QEvent* event) {
    // Strokes follow the appearance, so a theme change repaints them all.
    if (vl::Appearance::changedBy(event) || event->type() == QEvent::StyleChange)
        update();
    QWidget::changeEvent(event);
}

void DrawingCanvas::extendStroke(const QPointF& point) {
    // The stroke under way may have been wiped while the pointer was down.
    const auto active = std::find_if(m_shapes.begin(), m_shapes.end(),
                                     [&](const DrawingShape& shape) { return shape.id() == m_activeId; });
    if (!m_activeId || active == m_shapes.end())
        return;
    active->addPoint(point);
    // Only the newest pieces of the curve change, so only they are repainted.
    update(active->tailBounds().toAlignedRect());
}

}  // namespace vl
