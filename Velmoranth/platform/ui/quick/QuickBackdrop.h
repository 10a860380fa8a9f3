#pragma once

#include <QImage>
#include <QQuickPaintedItem>

// A picture stretched over its parent item and under the rest of it, for Qt
// Quick content drawn in a window of its own (a web page, a 3D scene): the
// widgets beneath such a window never show through it, so what should show
// there is handed in as a picture. Without one the window's own colour shows.
class QuickBackdrop : public QQuickPaintedItem {
public:
    // Follows `parent`'s size.
    explicit QuickBackdrop(QQuickItem* parent);

    void setImage(const QImage& image);
    void paint(QPainter* painter) override;

private:
    QImage m_image;
};
