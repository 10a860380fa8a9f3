/*
 * Draws a red child widget through a ScaleEffect onto a white 100 by 100 board and reads pixels
 * from a grab. This checks that the scale shrinks the drawing about its centre, that the opacity
 * blends it with the white beneath, and that the opacity is clamped.
 */
#include "ScaleEffect.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A red square on white, drawn through the effect.
class ScaleEffectTest : public ::testing::Test {
protected:
    // The square is a child of the board and takes the effect, so the board's destruction deletes
    // both.
    ScaleEffectTest() : square(new QWidget(&board)), effect(new vl::ScaleEffect(square)) {
        board.resize(100, 100);
        board.setStyleSheet("background: white");
        square->setGeometry(0, 0, 100, 100);
        square->setStyleSheet("background: red");
        square->setGraphicsEffect(effect);
    }

    QColor pixel(int x, int y) { return board.grab().toImage().pixelColor(x, y); }

    QWidget board;
    QWidget* square;
    vl::ScaleEffect* effect;
};

TEST_F(ScaleEffectTest, AtFullSizeAndOpacityTheWidgetDrawsAsItIs) {
    EXPECT_EQ(pixel(50, 50), QColor(Qt::red));
    EXPECT_EQ(pixel(2, 2), QColor(Qt::red));
}

TEST_F(ScaleEffectTest, ShrinksAboutTheCentreAndFadesWithItsOpacity) {
    effect->setScale(0.5);
    EXPECT_EQ(pixel(50, 50), QColor(Qt::red));
    // At scale 0.5 the square covers 25 to 75 on each axis, so (10, 10) shows the board.
    EXPECT_EQ(pixel(10, 10), QColor(Qt::white));

    effect->setScale(1.0);
    effect->setOpacity(0.5);
    const QColor faded = pixel(50, 50);
    EXPECT_EQ(faded.red(), 255);
    // Red at half opacity over white keeps red at 255 and lifts green to about 128.
    EXPECT_NEAR(faded.green(), 128, 2);

    // An opacity above 1 reads back as 1.0.
    effect->setOpacity(1.5);
    EXPECT_EQ(effect->opacity(), 1.0);
    effect->setOpacity(0);
    EXPECT_EQ(pixel(50, 50), QColor(Qt::white));
}

}  // namespace
