/*
 * Checks the two steps that turn a canvas drawing into classifier input, ColorInvert::apply and
 * then ScaleFit::apply into a 64-pixel square. Helpers draw antialiased, round-capped strokes on a
 * white canvas. litSpan finds the first and last lit row or column of the result, so tests can
 * check where the content landed.
 */
#include "ColorInvert.h"
#include "ScaleFit.h"

#include <QPainter>
#include <gtest/gtest.h>

// How a drawing becomes the classifier's input: inverted into light strokes
// on black, then grey and scaled whole into the square, proportions kept.

namespace {

constexpr int side = 64;

QImage whiteCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void stroke(QImage& image, QLineF line, const QColor& colour, qreal width) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
}

// The rows (or columns) of the input that carry anything.
std::pair<int, int> litSpan(const QImage& input, bool rows) {
    // Starts empty, so an all-black input returns {64, -1}.
    int first = side, last = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Any non-black pixel counts, including faint antialiased edges.
            if (qGray(input.pixel(x, y)) > 0) {
                const int at = rows ? y : x;
                first = std::min(first, at);
                last = std::max(last, at);
            }
        }
    }
    return {first, last};
}

TEST(ClassifierInput, InversionMakesDarkStrokesOnWhiteLightStrokesOnBlack) {
    QImage canvas = whiteCanvas(300, 300);
    stroke(canvas, {{50, 150}, {250, 150}}, Qt::black, 12);
    const QImage inverted = vl::ColorInvert::apply(canvas);
    // The white ground must become black, and the middle of the black stroke must become fully
    // opaque white.
    EXPECT_EQ(inverted.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(inverted.pixelColor(150, 150), QColor(Qt::white));
    EXPECT_EQ(inverted.pixelColor(150, 150).alpha(), 255);
}

TEST(ClassifierInput, AStrokeKeepsItsPlaceAndTheGroundStaysBlack) {
    QImage canvas = whiteCanvas(300, 300);
    stroke(canvas, {{30, 30}, {120, 30}}, Qt::black, 12);
    const QImage input = vl::ScaleFit::apply(vl::ColorInvert::apply(canvas), side);
    ASSERT_EQ(input.size(), QSize(side, side));
    EXPECT_EQ(input.format(), QImage::Format_Grayscale8);
    // The stroke runs x 30 to 120 at y 30 on a 300-pixel canvas, and ×64/300 maps that to about x
    // 6 to 26 at y 6, so (16, 6) is on it and (16, 20) is well below it.
    EXPECT_GT(qGray(input.pixel(16, 6)), 200) << "the stroke, shrunk by 64/300";
    EXPECT_EQ(qGray(input.pixel(48, 48)), 0);
    EXPECT_EQ(qGray(input.pixel(16, 20)), 0);
}

TEST(ClassifierInput, ScalingKeepsProportionsAndCentres) {
    struct Case {
        QSize canvas;
        bool rows;
        std::pair<int, int> span;
    };
    // A lit image shrinks into a band of the square, centred on black.
    for (const Case& c : {Case{{200, 100}, true, {16, 47}}, Case{{100, 200}, false, {16, 47}},
                          Case{{300, 300}, true, {0, 63}}, Case{{32, 16}, true, {16, 47}}}) {
        QImage lit(c.canvas, QImage::Format_ARGB32);
        lit.fill(Qt::white);
        EXPECT_EQ(litSpan(vl::ScaleFit::apply(lit, side), c.rows), c.span) << c.canvas.width() << "x" << c.canvas.height();
    }
}

TEST(ClassifierInput, GreyWeighsTheChannelsAsTheTrainingDid) {
    QImage green(side, side, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    // The result is Grayscale8, so qGray returns the stored grey; qGray's own weights,
    // (11r+16g+5b)/32, would give 127 for pure green.
    EXPECT_EQ(qGray(vl::ScaleFit::apply(green, side).pixel(5, 5)), 150);  // 0.587 of 255
}

TEST(ClassifierInput, ANullImageGivesNoInput) {
    // A null image gives a null result, not a black square.
    EXPECT_TRUE(vl::ScaleFit::apply(QImage(), side).isNull());
}

}  // namespace
