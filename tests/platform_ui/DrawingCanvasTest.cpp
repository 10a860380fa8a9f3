/*
 * Drives a DrawingCanvas with synthetic mouse events and checks both its shape list and its pixels
 * rendered over a white image. The fixture sets a pen tool, a width of 6 and a colour that is
 * black in the light appearance and green in the dark one, so pixel checks can tell the
 * appearances apart. The destructor clears the forced appearance so it does not carry into later
 * tests.
 */
#include "Appearance.h"
#include "DrawingCanvas.h"

#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QColor green(40, 170, 75);

// A canvas set up as the handwriting screen sets up its own.
class DrawingCanvasTest : public ::testing::Test {
protected:
    // The canvas is shown so that it receives the mouse events QTest sends.
    DrawingCanvasTest() {
        canvas.resize(200, 200);
        canvas.setTool(vl::PenTool{});
        canvas.settings().strokeWidth = 6;
        canvas.settings().strokeColor = vl::DynamicColor(Qt::black, green);
        canvas.show();
    }
    ~DrawingCanvasTest() override { vl::Appearance::setDarkForTesting(std::nullopt); }

    // Ten evenly spaced moves end exactly on `to`. For a drag from (20,50) to (180,50) the steps
    // are 16 pixels apart.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&canvas, from + (to - from) * step / 10);
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, to);
    }

    QImage renderedOverWhite() const {
        QImage white(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        // Scale 1.0 keeps image pixels equal to canvas points, so pixel coordinates match the drag
        // coordinates.
        return canvas.renderOver(white, 1.0);
    }

    vl::DrawingCanvas canvas;
};

TEST_F(DrawingCanvasTest, EveryDragBecomesOneShapeInTheSettingsOfItsStart) {
    drag({20, 50}, {180, 50});
    // Changing the width between drags affects only the second shape; the first keeps the 6 it
    // started with.
    canvas.settings().strokeWidth = 10;
    drag({100, 20}, {100, 180});

    ASSERT_EQ(canvas.shapes().size(), 2);
    EXPECT_EQ(canvas.shapes()[0].width(), 6);
    EXPECT_EQ(canvas.shapes()[1].width(), 10);
    EXPECT_EQ(canvas.shapes()[0].color(), vl::DynamicColor(Qt::black, green));
    EXPECT_EQ(canvas.shapes()[0].points().first(), QPointF(20, 50));
    EXPECT_EQ(canvas.shapes()[0].points().last(), QPointF(180, 50));
    EXPECT_NE(canvas.shapes()[0].id(), canvas.shapes()[1].id());
}

TEST_F(DrawingCanvasTest, WithoutAToolDragsLeaveNothing) {
    vl::DrawingCanvas bare;
    bare.resize(100, 100);
    bare.show();
    QTest::mousePress(&bare, Qt::LeftButton, Qt::NoModifier, {10, 10});
    QTest::mouseMove(&bare, {50, 50});
    QTest::mouseRelease(&bare, Qt::LeftButton, Qt::NoModifier, {50, 50});
    EXPECT_TRUE(bare.shapes().isEmpty());
}

TEST_F(DrawingCanvasTest, RemovingEveryShapeClearsTheDrawing) {
    drag({20, 50}, {180, 50});
    drag({100, 20}, {100, 180});

    for (const vl::DrawingShape& shape : canvas.shapes())
        canvas.removeShape(shape);

    EXPECT_TRUE(canvas.shapes().isEmpty());
    // The sampled point lies on the first horizontal stroke, so white there shows the stroke is
    // gone from the rendering as well as from the list.
    EXPECT_EQ(renderedOverWhite().pixelColor(100, 50), QColor(Qt::white));
}

TEST_F(DrawingCanvasTest, AStrokeWipedWhileThePenIsDownEndsThere) {
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, {20, 20});
    // The press alone has already created a shape, and it is removed mid-stroke. The later move
    // and release must not bring it back.
    canvas.removeShape(canvas.shapes().first());
    QTest::mouseMove(&canvas, {80, 80});
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, {80, 80});
    EXPECT_TRUE(canvas.shapes().isEmpty());
}

TEST_F(DrawingCanvasTest, RendersTheDrawingOverAnImageAtItsScale) {
    drag({20, 50}, {180, 50});
    QImage white(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);

    const QImage image = canvas.renderOver(white, 2.0);

    // Scale 2 doubles a 200-point canvas to 400 pixels and records the ratio, so point (100,50)
    // lands on pixel (200,100).
    EXPECT_EQ(image.size(), QSize(400, 400));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 100 + 2 * 5), QColor(Qt::white));  // half the width plus a point off
    EXPECT_EQ(image.pixelColor(200, 300), QColor(Qt::white));
    // A null base image gives a null result.
    EXPECT_TRUE(canvas.renderOver(QImage(), 1.0).isNull());
}

TEST_F(DrawingCanvasTest, StrokesFollowTheAppearance) {
    drag({20, 50}, {180, 50});
    EXPECT_EQ(renderedOverWhite().pixelColor(100, 50), QColor(Qt::black));

    vl::Appearance::setDarkForTesting(true);
    // The same stored shape renders green after the switch, so its colour is resolved at render
    // time.
    EXPECT_EQ(renderedOverWhite().pixelColor(100, 50), green);
}

TEST_F(DrawingCanvasTest, ATapLeavesADot) {
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, {60, 60});
    ASSERT_EQ(canvas.shapes().size(), 1);
    EXPECT_EQ(renderedOverWhite().pixelColor(60, 60), QColor(Qt::black));
}

}  // namespace
