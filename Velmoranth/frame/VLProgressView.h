#pragma once

#include "Layer.h"
#include "ShapeLayer.h"

#include <QWidget>

#include <optional>

// The thin line at the top of a practice session that grows with the share
// of questions done. Each update animates the line from where it is to its
// new length. The line stays inside the view's rounded track (its layer),
// drawn smooth at the rounded ends. Screen readers meet it as a progress bar
// with its share done as the value.
class VLProgressView : public QWidget {
    Q_OBJECT
public:
    explicit VLProgressView(QWidget* parent = nullptr);

    // Made on first use: a round-capped cream line, 8 points wide.
    vl::ShapeLayer& progressLineLayer();
    // The track behind the line; its corner radius also rounds the line's ends.
    vl::Layer& layer() { return m_layer; }

    std::optional<double> progress() const { return m_progress; }
    void setProgress(std::optional<double> progress);
    std::optional<QColor> strokeColor() const { return m_strokeColor; }
    void setStrokeColor(std::optional<QColor> color);

    // Animates the line to the current progress; nothing without one.
    void updateProgress();

    QSize sizeHint() const override { return QSize(200, 8); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPainterPath linePath(double progress) const;

    vl::ShapeLayer* m_progressLineLayer = nullptr;
    vl::Layer m_layer;
    std::optional<double> m_progress;
    std::optional<QColor> m_strokeColor;
};
