#pragma once

#include <Image.h>

#include <QWidget>

// A picture of a widget's view: drawn whole, keeping its proportions, centred
// in a frame of fixed size, with room left below the frame.
class WidgetPicture : public QWidget {
    Q_OBJECT
public:
    WidgetPicture(vl::Image image, QSizeF frame, qreal bottomPadding, QWidget* parent = nullptr);

    const vl::Image& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    vl::Image m_image;
};
