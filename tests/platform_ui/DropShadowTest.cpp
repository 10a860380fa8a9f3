#include "DropShadow.h"
#include "ShadowView.h"

#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

using vl::DropShadow;

// The shadow of `shape` drawn on a clear canvas of `canvas` pixels.
QImage drawn(const DropShadow& shadow, const QRectF& shape, const QImage& rendered, QSize canvas) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shadow.draw(painter, shape, rendered);
    return image;
}

int largestAlphaDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            largest = std::max(largest, std::abs(qAlpha(one.pixel(x, y)) - qAlpha(other.pixel(x, y))));
    return largest;
}

// A wide blur is worked out on fewer pixels; drawn, it matches the shadow
// worked out pixel for pixel (rendered for a double-density screen, whose
// half resolution is one pixel a point).
TEST(DropShadowTest, AWideBlurWorkedOutOnFewerPixelsDrawsTheSameShadow) {
    for (const qreal radius : {12.0, 16.0, 24.0}) {
        const DropShadow shadow{radius, QPointF(2, 6), QColor(0, 0, 0, 200), 1.0};
        const QRectF shape(60, 50, 300, 90);
        const QImage coarse = shadow.render(shape.size(), 14, 1.0);
        const QImage fine = shadow.render(shape.size(), 14, 2.0);
        ASSERT_EQ(fine.devicePixelRatio(), 1.0);
        EXPECT_LT(coarse.width(), fine.width()) << radius;
        const QImage fromCoarse = drawn(shadow, shape, coarse, QSize(420, 220));
        const QImage fromFine = drawn(shadow, shape, fine, QSize(420, 220));
        // Within 4 % of the shadow's own strength.
        EXPECT_LE(largestAlphaDifference(fromCoarse, fromFine), 8) << radius;
        // Dark under the middle of the shape, clear well beyond its spread.
        EXPECT_GT(qAlpha(fromCoarse.pixel(210, 100)), 150) << radius;
        EXPECT_EQ(qAlpha(fromCoarse.pixel(5, 5)), 0) << radius;
    }
}

TEST(DropShadowTest, ANarrowBlurIsWorkedOutAtFullResolution) {
    const DropShadow shadow{3, QPointF(0, -3), Qt::black, 0.5};
    const QImage rendered = shadow.render(QSizeF(100, 40), 8, 1.0);
    EXPECT_EQ(rendered.devicePixelRatio(), 1.0);
    EXPECT_EQ(rendered.size(), QSize(109, 49));
}

TEST(DropShadowTest, AnInvisibleShadowRendersNothing) {
    EXPECT_TRUE((DropShadow{10, {}, Qt::black, 0}).render(QSizeF(50, 50), 4).isNull());
    EXPECT_TRUE((DropShadow{10, {}, Qt::transparent, 1}).render(QSizeF(50, 50), 4).isNull());
    EXPECT_TRUE((DropShadow{10, {}, Qt::black, 1}).render(QSizeF(), 4).isNull());
}

// A view given its shadow and shape before it first shows works the blur out
// on a pool thread; what it draws is the shadow itself, and a later new shape
// is drawn afresh.
TEST(ShadowViewTest, AShadowWorkedOutAheadDrawsTheShadowOfTheLatestShape) {
    const DropShadow shadow{19, QPointF(0, 10), QColor(0, 0, 0, 120), 1.0};
    vl::ShadowView view;
    view.resize(360, 200);
    view.setShadow(shadow);
    view.setShape(QRectF(40, 30, 200, 80), 14);
    view.setShape(QRectF(40, 30, 260, 100), 14);
    const auto expected = [&](const QRectF& shape) {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        shadow.paint(painter, shape, 14);
        return image;
    };
    const auto shown = [&] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };

    EXPECT_EQ(largestAlphaDifference(shown(), expected(QRectF(40, 30, 260, 100))), 0);
    view.setShape(QRectF(20, 20, 300, 120), 14);
    EXPECT_EQ(largestAlphaDifference(shown(), expected(QRectF(20, 20, 300, 120))), 0);
    QThreadPool::globalInstance()->waitForDone();
}

}  // namespace
