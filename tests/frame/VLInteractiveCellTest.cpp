/*
 * Tests the press feedback of VLInteractiveCell. A press creates two animators, one shrinking the
 * cell and one growing it back; a release then either reverses the shrink at once or schedules the
 * grow-back after a delay. Time is driven by a ManualScheduler installed through a
 * ScopedScheduler, so delays pass only when advance() is called, and pendingCount() shows what is
 * still waiting. The scheduler and scope are declared before the cell, so the cell is destroyed
 * before them.
 */
#include "VLInteractiveCell.h"

#include "ManualScheduler.h"
#include "ScopedScheduler.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class VLInteractiveCellTest : public ::testing::Test {
protected:
    // QTest presses at the widget's centre by default, so the cell needs a real size for that
    // point to land inside it.
    void SetUp() override { cell.resize(160, 100); }

    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    VLInteractiveCell cell;
};

TEST_F(VLInteractiveCellTest, PressStartsTheShrinkToNinetyPercent) {
    QTest::mousePress(&cell, Qt::LeftButton);
    ASSERT_NE(cell.animatorScaleDown(), nullptr);
    ASSERT_NE(cell.animatorScaleUp(), nullptr);
    EXPECT_TRUE(cell.animatorScaleDown()->isRunning());
    EXPECT_FALSE(cell.animatorScaleUp()->isRunning());
    EXPECT_EQ(cell.animatorScaleDown()->endValue(), 0.9);
    EXPECT_EQ(cell.animatorScaleUp()->endValue(), 1.0);
    EXPECT_EQ(cell.animatorScaleDown()->duration(), 0.3);
    EXPECT_EQ(cell.animatorScaleDown()->dampingRatio(), 1.0);
}

// The release comes before the shrink makes any progress, so it does not reverse it. The grow-back
// waits 0.2 s: after 0.19 it is idle, and one more 0.01 starts it.
TEST_F(VLInteractiveCellTest, QuickReleaseGrowsBackAfterTwoTenthsOfASecond) {
    int clicks = 0;
    QObject::connect(&cell, &VLInteractiveCell::clicked, [&] { ++clicks; });
    QTest::mousePress(&cell, Qt::LeftButton);
    QTest::mouseRelease(&cell, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(cell.animatorScaleDown()->isReversed());

    scheduler.advance(0.19);
    EXPECT_FALSE(cell.animatorScaleUp()->isRunning());
    scheduler.advance(0.01);
    EXPECT_TRUE(cell.animatorScaleUp()->isRunning());
}

// With the shrink halfway done, the release reverses it instead of scheduling anything, so nothing
// is left pending.
TEST_F(VLInteractiveCellTest, ReleaseUnderWayReversesTheShrinkAtOnce) {
    QTest::mousePress(&cell, Qt::LeftButton);
    cell.animatorScaleDown()->setFractionComplete(0.5);
    EXPECT_LT(cell.transformScale(), 1.0);
    QTest::mouseRelease(&cell, Qt::LeftButton);
    EXPECT_TRUE(cell.animatorScaleDown()->isReversed());
    EXPECT_TRUE(cell.animatorScaleDown()->isRunning());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// QPointer turns null once the old animators are deleted, which the second press is expected to
// do.
TEST_F(VLInteractiveCellTest, EveryPressMakesFreshAnimatorsAndDropsTheOldOnes) {
    QTest::mousePress(&cell, Qt::LeftButton);
    QPointer<vl::PropertyAnimator> oldDown = cell.animatorScaleDown();
    QPointer<vl::PropertyAnimator> oldUp = cell.animatorScaleUp();
    QTest::mouseRelease(&cell, Qt::LeftButton);
    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_TRUE(oldDown.isNull());
    EXPECT_TRUE(oldUp.isNull());
    EXPECT_NE(cell.animatorScaleDown(), nullptr);
}

// With no press before it, releaseTouch makes no animators and schedules nothing.
TEST_F(VLInteractiveCellTest, ReleaseWithoutPressDoesNothing) {
    cell.releaseTouch();
    EXPECT_EQ(cell.animatorScaleDown(), nullptr);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Destroying the cell must cancel its pending grow-back, so advancing time afterwards finds
// nothing to run against a deleted cell.
TEST_F(VLInteractiveCellTest, CellGoneBeforeTheDelayIsLeftAlone) {
    auto owned = std::make_unique<VLInteractiveCell>();
    QTest::mousePress(owned.get(), Qt::LeftButton);
    QTest::mouseRelease(owned.get(), Qt::LeftButton);
    owned.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(1.0);
}

}  // namespace
