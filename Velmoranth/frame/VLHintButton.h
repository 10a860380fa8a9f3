#pragma once

#include "ImageView.h"
#include "Layer.h"

#include <QLabel>
#include <QWidget>

#include <functional>

// A wide button with a text on the left and an icon on the right; it greys
// while pressed and calls its callback when tapped.
class VLHintButton : public QWidget {
    Q_OBJECT
public:
    explicit VLHintButton(QWidget* parent = nullptr);

    std::function<void()> clickedCallback;

    // Made on first use.
    QLabel* label();
    vl::ImageView* imageView();
    vl::Layer& layer() { return m_layer; }
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_layer.backgroundColor.value_or(Qt::transparent); }

    void clicked();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void touchesEnded();

    QLabel* m_label = nullptr;
    vl::ImageView* m_imageView = nullptr;
    vl::Layer m_layer;
    bool m_pressed = false;
};
