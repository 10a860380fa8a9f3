/*
 * Draws a rounded track layer with a line over it whose length is the progress's share of the
 * view's width, and reports that share to screen readers as a percentage. setProgress only stores
 * and announces the value; the line moves when updateProgress animates the shape layer to the new
 * path. Each change of the layer repaints the widget, and paintEvent strokes the layer's current
 * path and cuts it to the track's rounded rectangle.
 */
#include "VLProgressView.h"

#include "AccessibleProgress.h"
#include "installAccessibleFactory.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace {

// Half the 8-point line width, so on a view of its hinted 8-point height the stroke runs from the
// top edge to the bottom edge.
constexpr double kLineY = 4.0;
constexpr double kAnimationSeconds = 0.5;

QAccessibleInterface* progressInterface(const QString& className, QObject* object) {
    // Other classes get nullptr, which tells the accessibility lookup that this factory does not
    // serve them; the name check is what lets the cast assume a VLProgressView.
    if (className != QLatin1String("VLProgressView"))
        return nullptr;
    auto* view = static_cast<VLProgressView*>(object);
    return new vl::AccessibleProgress(view, [view] { return view->progress(); });
}

}  // namespace

VLProgressView::VLProgressView(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to whatever lies under the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made now, so its change signal is connected before any animation starts.
    progressLineLayer();
    vl::installAccessibleFactory(&progressInterface);
}

vl::ShapeLayer& VLProgressView::progressLineLayer() {
    if (!m_progressLineLayer) {
        m_progressLineLayer = new vl::ShapeLayer(this);
        m_progressLineLayer->fillColor = Qt::transparent;
        m_progressLineLayer->strokeColor = QColor::fromRgbF(241.9f / 255.f, 232.f / 255.f, 171.f / 255.f);
        m_progressLineLayer->lineWidth = 8.0;
        m_progressLineLayer->lineCap = Qt::RoundCap;
        connect(m_progressLineLayer, &vl::ShapeLayer::changed, this, qOverload<>(&QWidget::update));
    }
    return *m_progressLineLayer;
}

void VLProgressView::setProgress(std::optional<double> progress) {
    // An equal value does nothing, so screen readers get no repeated change event.
    if (progress == m_progress)
        return;
    m_progress = progress;
    // With no progress, the value announced is 0 percent.
    QAccessibleValueChangeEvent changed(this, vl::AccessibleProgress::percent(progress.value_or(0.0)));
    QAccessible::updateAccessibility(&changed);
}

void VLProgressView::setStrokeColor(std::optional<QColor> color) {
    m_strokeColor = color;
    // An empty colour leaves the line's current colour in place.
    if (color) {
        progressLineLayer().strokeColor = *color;
        update();
    }
}

QPainterPath VLProgressView::linePath(double progress) const {
    QPainterPath path;
    path.moveTo(0.0, kLineY);
    // For example, a view 200 wide at progress 0.25 gives a line from (0, 4) to (50, 4); at
    // progress 0 both ends meet.
    path.lineTo(width() * progress, kLineY);
    path.closeSubpath();
    return path;
}

void VLProgressView::updateProgress() {
    if (!m_progress)
        return;
    progressLineLayer().addPathAnimation(linePath(*m_progress), kAnimationSeconds,
                                         vl::ShapeLayer::easeInEaseOut());
}

void VLProgressView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window can be resized mid-session: keep the line's share of the width.
    if (m_progress && progressLineLayer().animationCount() > 0)
        progressLineLayer().retarget(linePath(*m_progress));
}

void VLProgressView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    m_layer.paint(painter, bounds);
    const vl::ShapeLayer& line = progressLineLayer();
    const QPainterPath shown = line.presentationPath();
    // A zero-length path stops here, so no round-capped dot shows at progress 0.
    if (shown.isEmpty() || shown.length() <= 0.0)
        return;
    // The line's outline cut to the rounded track and filled with smoothing:
    // a clip or mask would leave the rounded ends stepped.
    QPainterPathStroker stroker;
    stroker.setWidth(line.lineWidth);
    stroker.setCapStyle(line.lineCap);
    // The line's path is closed, so its ends are joins: round them as its caps.
    stroker.setJoinStyle(line.lineCap == Qt::RoundCap ? Qt::RoundJoin : Qt::MiterJoin);
    QPainterPath track;
    // The radius is held to half the shorter side: a 200×8 track with a corner radius of 10 uses
    // 4.
    const qreal radius = qMin(m_layer.cornerRadius, qMin(bounds.width(), bounds.height()) / 2.0);
    track.addRoundedRect(bounds, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(stroker.createStroke(shown).intersected(track), line.strokeColor);
}
