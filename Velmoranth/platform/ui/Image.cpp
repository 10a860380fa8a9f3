#include "Image.h"

#include "Resources.h"

#include <QDebug>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

namespace vl {

struct Image::Data {
    QImage bitmap;
    std::shared_ptr<QSvgRenderer> svg;
};

namespace {

std::shared_ptr<QSvgRenderer> loadSvg(const QString& path) {
    auto renderer = std::make_shared<QSvgRenderer>(path);
    return renderer->isValid() ? renderer : nullptr;
}

QImage loadBitmap(const QString& name) {
    if (const QString hiDpi = Resources::path(name + "@2x", "png"); !hiDpi.isEmpty()) {
        QImage image(hiDpi);
        image.setDevicePixelRatio(2.0);
        if (!image.isNull())
            return image;
    }
    if (const QString plain = Resources::path(name, "png"); !plain.isEmpty())
        return QImage(plain);
    return {};
}

}  // namespace

Image::Image(QImage bitmap) {
    if (!bitmap.isNull())
        m_data = std::make_shared<const Data>(Data{std::move(bitmap), nullptr});
}

Image Image::named(const QString& name) {
    // Looked up once per name, like the platform's named-image cache.
    static QHash<QString, Image> cache;
    static QSet<QString> reportedMissing;
    if (auto found = cache.constFind(name); found != cache.constEnd())
        return *found;
    Image image;
    if (const QString svgPath = Resources::path(name, "svg"); !svgPath.isEmpty()) {
        if (auto svg = loadSvg(svgPath))
            image = Image(std::make_shared<const Data>(Data{QImage(), std::move(svg)}));
    }
    if (image.isNull())
        image = Image(loadBitmap(name));
    if (image.isNull()) {
        if (!reportedMissing.contains(name)) {
            reportedMissing.insert(name);
            qWarning().noquote() << "image resource missing:" << name;
        }
        return image;
    }
    cache.insert(name, image);
    return image;
}

QSizeF Image::size() const {
    if (!m_data)
        return {};
    if (m_data->svg)
        return m_data->svg->defaultSize();
    return m_data->bitmap.deviceIndependentSize();
}

void Image::draw(QPainter& painter, const QRectF& target) const {
    if (!m_data || target.isEmpty())
        return;
    if (m_data->svg) {
        m_data->svg->render(&painter, target);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_data->bitmap);
    painter.restore();
}

QImage Image::toImage(QSizeF points, qreal devicePixelRatio) const {
    const QSize pixels = (points * devicePixelRatio).toSize();
    if (!m_data || pixels.isEmpty())
        return {};
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    result.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&result);
    draw(painter, QRectF(QPointF(0, 0), points));
    return result;
}

Image Image::tinted(const QColor& color) const {
    if (!m_data)
        return {};
    const qreal ratio = m_data->svg ? 2.0 : m_data->bitmap.devicePixelRatio();
    QImage shape = toImage(size(), ratio);
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), size()), color);
    painter.end();
    return Image(shape);
}

QImage Image::bitmap() const {
    if (!m_data)
        return {};
    return m_data->svg ? toImage(size(), 1.0) : m_data->bitmap;
}

}  // namespace vl
