#include "WidgetPicture.h"

#include <QPainter>

#include <cmath>

WidgetPicture::WidgetPicture(vl::Image image, QSizeF frame, qreal bottomPadding, QWidget* parent)
    : QWidget(parent), m_image(std::move(image)) {
    // Example: a 45 by 45 frame with a padding of 8 gives a fixed 45 by 53 widget, whose contents
    // rect is the top 45 by 45.
    const int padding = int(std::lround(bottomPadding));
    setContentsMargins(0, 0, 0, padding);
    setFixedSize(QSize(int(std::lround(frame.width())), int(std::lround(frame.height())) + padding));
    setAttribute(Qt::WA_TranslucentBackground);
}

void WidgetPicture::paintEvent(QPaintEvent*) {
    // The image is fitted whole; a 90 by 60 image in a 45 by 45 frame becomes 45 by 30, centred.
    const QSizeF fitted = m_image.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), fitted);
    target.moveCenter(QRectF(contentsRect()).center());
    QPainter painter(this);
    m_image.draw(painter, target);
}
