#pragma once

#include <QImage>
#include <QQuickPaintedItem>

// What shows through a page's transparent background, stretched over the
// page: the page draws in a window of its own, which the widgets beneath
// never show through. Without a picture the window's own colour shows.
class PageBackdrop : public QQuickPaintedItem {
public:
    explicit PageBackdrop(QQuickItem* parent);

    void setImage(const QImage& image);
    void paint(QPainter* painter) override;

private:
    QImage m_image;
};
