#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace vl {

// An image resource as the screens use it: a size in points and a way to draw
// it into any rectangle. Bitmaps keep their pixel density ("@2x" files);
// SVG drawings are rendered at the size they are drawn, so they stay sharp.
// Copies share the pixels.
class Image {
public:
    Image() = default;
    // A bitmap; its device pixel ratio says how many pixels make a point.
    explicit Image(QImage bitmap);

    // The image resource `name` ("screen_green_bg", "hiragana-kanji-cao/a-kanji-cao"):
    // an SVG drawing, or a PNG in the density of the program's screens. A null
    // image when there is none; each missing name is logged once.
    static Image named(const QString& name);
    // The same for screens of `devicePixelRatio` pixels per point: the "@2x"
    // variant of a PNG above one, the single one otherwise (the one there is
    // when only one is).
    static Image named(const QString& name, qreal devicePixelRatio);
    // Decodes the images `names`, in that order, on a thread of the global
    // pool, so a screen being made meanwhile finds them ready: named() hands
    // out the same pixels, waiting for one still being decoded.
    static void preload(const QStringList& names);

    bool isNull() const { return !m_data; }
    QSizeF size() const;

    // Draws the whole image scaled into `target`.
    void draw(QPainter& painter, const QRectF& target) const;
    // The image rendered to a bitmap of `points` at `devicePixelRatio`.
    QImage toImage(QSizeF points, qreal devicePixelRatio = 1.0) const;
    // The image's shape filled with `color`, as template images are tinted.
    Image tinted(const QColor& color) const;
    // The bitmap as loaded or as made by toImage at the image's own size.
    QImage bitmap() const;

private:
    struct Data;
    explicit Image(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

    std::shared_ptr<const Data> m_data;
};

}  // namespace vl
