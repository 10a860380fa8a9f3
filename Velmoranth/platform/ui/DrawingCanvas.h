#pragma once

#include "DrawingSettings.h"
#include "DrawingShape.h"
#include "PenTool.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

namespace vl {

// A canvas the learner writes on with a pen: every drag becomes one shape of
// the drawing, painted in the stroke width and colour set when it began.
class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DrawingCanvas(QWidget* parent = nullptr);

    // The canvas draws only with a tool; without one, drags leave nothing.
    void setTool(const PenTool& tool);
    const std::optional<PenTool>& tool() const { return m_tool; }

    DrawingSettings& settings() { return m_settings; }
    const DrawingSettings& settings() const { return m_settings; }

    const QList<DrawingShape>& shapes() const { return m_shapes; }
    // Takes the shape with the id of `shape` out of the drawing.
    void removeShape(const DrawingShape& shape);

    // `image` with the drawing on top, in canvas coordinates from the image's
    // origin, at `scale` pixels per point (0: the screen's own). None for a
    // null image. The strokes take the colours of the current appearance,
    // or of the one asked for.
    QImage renderOver(const QImage& image, qreal scale) const;
    QImage renderOver(const QImage& image, qreal scale, bool darkAppearance) const;

signals:
    void drawingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void extendStroke(const QPointF& point);

    std::optional<PenTool> m_tool;
    DrawingSettings m_settings;
    QList<DrawingShape> m_shapes;
    std::optional<std::uint64_t> m_activeId;
    std::uint64_t m_nextId = 1;
};

}  // namespace vl
