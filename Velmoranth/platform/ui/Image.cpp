#include "Image.h"

#include "Resources.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>

#include <future>
#include <mutex>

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
    if (!renderer->isValid())
        return nullptr;
    // Read on the preload thread, drawn (and animated, were it so) on the screens' own.
    if (QCoreApplication* app = QCoreApplication::instance(); app && renderer->thread() != app->thread())
        renderer->moveToThread(app->thread());
    return renderer;
}

// Decoded images by file, shared by the screens and the preload thread. An
// entry may still be decoding; a caller then waits for it rather than
// decoding the file a second time.
class Cache {
public:
    template <typename Decode>
    Image find(const QString& path, Decode decode) {
        std::unique_lock lock(m_mutex);
        if (auto found = m_entries.constFind(path); found != m_entries.constEnd()) {
            const std::shared_future<Image> entry = *found;
            lock.unlock();
            return entry.get();
        }
        std::promise<Image> promise;
        m_entries.insert(path, promise.get_future().share());
        lock.unlock();
        const Image image = decode();
        promise.set_value(image);
        if (image.isNull()) {
            // Not kept, so a file put right later is read then.
            lock.lock();
            m_entries.remove(path);
        }
        return image;
    }

    // True the first time a missing `name` is reported.
    bool firstReportOfMissing(const QString& name) {
        const std::lock_guard lock(m_mutex);
        if (m_reportedMissing.contains(name))
            return false;
        m_reportedMissing.insert(name);
        return true;
    }

private:
    std::mutex m_mutex;
    QHash<QString, std::shared_future<Image>> m_entries;
    QSet<QString> m_reportedMissing;
};

Cache& cache() {
    static Cache instance;
    return instance;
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
    const Location location = locate(name, devicePixelRatio);
    if (location.path.isEmpty()) {
        if (cache().firstReportOfMissing(name))
            qWarning().noquote() << "image resource missing:" << name;
        return {};
    }
    return cache().find(location.path, [&location] {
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
        return image;
    });
}

void Image::preload(const QStringList& names) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QThreadPool::globalInstance()->start([names, ratio] {
        for (const QString& name : names)
            named(name, ratio);
    });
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
