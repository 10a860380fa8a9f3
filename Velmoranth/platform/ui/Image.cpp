#include "Image.h"

#include "Resources.h"

#include <QDebug>
#include <QGuiApplication>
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

// Where an image of that name lives, and how many pixels make a point there.
struct Location {
    QString path;
    qreal ratio = 1.0;
    bool svg = false;
};

// A double-density bitmap on a single-density screen would cost four times
// the decoding and memory of its single twin for the same picture.
Location locate(const QString& name, qreal devicePixelRatio) {
    if (QString svg = Resources::path(name, "svg"); !svg.isEmpty())
        return {svg, 1.0, true};
    const QString single = Resources::path(name, "png");
    if (devicePixelRatio <= 1.0 && !single.isEmpty())
        return {single, 1.0, false};
    if (QString hiDpi = Resources::path(name + "@2x", "png"); !hiDpi.isEmpty())
        return {hiDpi, 2.0, false};
    return {single, 1.0, false};
}

std::shared_ptr<QSvgRenderer> loadSvg(const QString& path) {
    auto renderer = std::make_shared<QSvgRenderer>(path);
    return renderer->isValid() ? renderer : nullptr;
}

}  // namespace

Image::Image(QImage bitmap) {
    if (!bitmap.isNull())
        m_data = std::make_shared<const Data>(Data{std::move(bitmap), nullptr});
}

Image Image::named(const QString& name) {
    return named(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

Image Image::named(const QString& name, qreal devicePixelRatio) {
    // Decoded once per file, like the platform's named-image cache; the
    // lookup itself runs every time so a changed resource folder is seen.
    static QHash<QString, Image> cache;
    static QSet<QString> reportedMissing;
    const Location location = locate(name, devicePixelRatio);
    if (location.path.isEmpty()) {
        if (!reportedMissing.contains(name)) {
            reportedMissing.insert(name);
            qWarning().noquote() << "image resource missing:" << name;
        }
        return {};
    }
    if (auto found = cache.constFind(location.path); found != cache.constEnd())
        return *found;
    Image image;
    if (location.svg) {
        if (auto svg = loadSvg(location.path))
            image = Image(std::make_shared<const Data>(Data{QImage(), std::move(svg)}));
    } else {
        QImage bitmap(location.path);
        bitmap.setDevicePixelRatio(location.ratio);
        image = Image(std::move(bitmap));
    }
    if (image.isNull())
        qWarning().noquote() << "image resource unreadable:" << location.path;
    else
        cache.insert(location.path, image);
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
