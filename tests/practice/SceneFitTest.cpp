#include "ImpressionSceneRatio.h"
#include "SceneFit.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneFitTest, TheLongerSideOfTheBoxTakesSixTenthsOfTheView) {
    struct Case {
        QSizeF box;
        QSizeF view;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {{200, 100}, {500, 400}, 1.5},       // wider than high: by the width
        {{100, 100}, {500, 400}, 2.4},       // square counts as high: by the height
        {{100, 200}, {500, 400}, 1.2},       // higher than wide
        {{50, 0}, {500, 400}, 6.0},          // a flat model still fits by its width
        {{300, 299.5}, {300, 300}, 0.6},     // barely wider
        {{600, 50}, {300, 300}, 0.3},        // larger than the view shrinks
        {{0, 0}, {500, 400}, std::nullopt},  // nothing to measure
        {{40, 0}, {0, 0}, std::nullopt},     // a view not laid out yet would hide the model
    };
    for (const Case& c : cases) {
        const std::optional<double> scale = SceneFit::scale(c.box, c.view);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.box.width() << "x" << c.box.height();
        if (scale) {
            EXPECT_DOUBLE_EQ(*scale, *c.scale) << c.box.width() << "x" << c.box.height();
        }
    }
}

TEST(SceneFitTest, TheProjectedBoxSpansTheThreeCornersWhicheverWayTheyFall) {
    EXPECT_EQ(SceneFit::projectedBox({10, 20}, {110, 20}, {110, 70}), QRectF(10, 20, 100, 50));
    // The view's y grows downwards and a camera may mirror the x axis.
    EXPECT_EQ(SceneFit::projectedBox({110, 70}, {10, 70}, {10, 20}), QRectF(110, 70, 100, 50));
}

TEST(ImpressionSceneRatioTest, ScreenSizeChoosesTheRatioWhenThePageLoads) {
    struct Case {
        QSizeF screen;
        bool pad;
        double ratio;
    };
    const Case cases[] = {
        {{414, 896}, false, 1.25},      {{375, 667}, false, 10.0 / 7.0}, {{320, 568}, false, 5.0 / 3.0},
        {{414, 568}, false, 1.25},      // the width is asked first
        {{1366, 1024}, true, 10.0 / 7.0}, {{1024, 1366}, true, 1.0},   {{1200, 800}, false, 1.0},
        {{900, 900}, true, 1.0},         {{800, 900}, true, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ImpressionSceneRatio::atLoad(c.screen, c.pad), c.ratio)
            << c.screen.width() << "x" << c.screen.height() << (c.pad ? " pad" : "");
}

TEST(ImpressionSceneRatioTest, AfterAResizeOnlyATabletOnItsSideIsNotSquare) {
    EXPECT_DOUBLE_EQ(ImpressionSceneRatio::afterTransition({414, 896}, false), 1.0);
    EXPECT_DOUBLE_EQ(ImpressionSceneRatio::afterTransition({375, 667}, false), 1.0);
    EXPECT_DOUBLE_EQ(ImpressionSceneRatio::afterTransition({896, 414}, false), 1.0);
    EXPECT_DOUBLE_EQ(ImpressionSceneRatio::afterTransition({1200, 900}, true), 10.0 / 7.0);
    EXPECT_DOUBLE_EQ(ImpressionSceneRatio::afterTransition({800, 900}, true), 1.0);
}

}  // namespace
