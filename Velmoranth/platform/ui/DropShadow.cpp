#include "DropShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace vl {

namespace {

// In device pixels.
constexpr qreal halfResolutionRadius = 12;

// One box blur of half-width `r` along rows (step 1) or columns (step = width).
void boxBlur(std::vector<float>& values, int width, int height, int r, bool alongRows) {
    if (r <= 0)
        return;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    std::vector<float> line(length);
    const float scale = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        float* start = values.data() + (alongRows ? l * width : l);
        for (int i = 0; i < length; ++i)
            line[i] = start[i * step];
        float sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0.0f;
        for (int i = 0; i < length; ++i) {
            start[i * step] = sum * scale;
            const int out = i - r;
            const int in = i + r + 1;
            if (out >= 0)
                sum -= line[out];
            if (in < length)
                sum += line[in];
        }
    }
}

}  // namespace

QImage DropShadow::render(const QSizeF& size, qreal cornerRadius, qreal devicePixelRatio) const {
    if (opacity <= 0 || color.alpha() == 0 || size.isEmpty())
        return {};
    const qreal margin = spread();
    // A wide blur leaves no detail finer than a few pixels: it is worked out
    // on half as many pixels each way, a quarter of the work and memory, and
    // drawn back at full size.
    const qreal scale = radius * devicePixelRatio >= halfResolutionRadius ? devicePixelRatio / 2 : devicePixelRatio;
    const QSize pixels = ((size + QSizeF(2 * margin, 2 * margin)) * scale).toSize();
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(margin, margin), size), cornerRadius, cornerRadius);
        painter.fillPath(shape, Qt::black);
    }
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<float> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = row[x];
    }
    // Three box passes come close to the Gaussian the platform blurs with;
    // its radius is about twice the deviation.
    const int box = int(std::lround(radius * scale / 2.0));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, box, true);
        boxBlur(alpha, width, height, box, false);
    }
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    const qreal strength = color.alphaF() * qBound(0.0, opacity, 1.0);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = alpha[size_t(y) * width + x] / 255.0f * float(strength);
            row[x] = qRgba(qRound(color.red() * a), qRound(color.green() * a), qRound(color.blue() * a), qRound(255 * a));
        }
    }
    shadow.setDevicePixelRatio(scale);
    return shadow;
}

void DropShadow::draw(QPainter& painter, const QRectF& shape, const QImage& rendered) const {
    if (rendered.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // With a target: an image of fewer pixels than points draws nothing when
    // only placed at a point.
    painter.drawImage(QRectF(shape.topLeft() + offset - QPointF(spread(), spread()), rendered.deviceIndependentSize()),
                      rendered);
    painter.restore();
}

void DropShadow::paint(QPainter& painter, const QRectF& shape, qreal cornerRadius) const {
    draw(painter, shape, render(shape.size(), cornerRadius, painter.device()->devicePixelRatioF()));
}

}  // namespace vl
