/*
 * Tests PropertyAnimator on a QObject with a single qreal property. The spring curve rises
 * strictly from 0 to 1 without overshooting, setFractionComplete moves the property between its
 * starting value and its end, and a started animator reports no progress before its first frame.
 */
#include "PropertyAnimator.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

class Target : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal value MEMBER value)
public:
    qreal value = 1.0;
};

TEST(PropertyAnimatorTest, CriticallyDampedSpringRisesSteadilyToItsEnd) {
    double last = 0.0;
    // Samples from 0.05 up to just below 1 in steps of 0.05. Each value must exceed the one before
    // and never pass 1.
    for (double t = 0.05; t < 1.0; t += 0.05) {
        const double progress = vl::PropertyAnimator::springProgress(t, 1.0);
        EXPECT_GT(progress, last);
        EXPECT_LE(progress, 1.0);
        last = progress;
    }
    EXPECT_EQ(vl::PropertyAnimator::springProgress(0.0, 1.0), 0.0);
    EXPECT_EQ(vl::PropertyAnimator::springProgress(1.0, 1.0), 1.0);
}

TEST(PropertyAnimatorTest, FractionMovesTheValueFromWhereItStarted) {
    Target target;
    // The property starts at 1.0, so fraction 1 leaves it at 0.9 and fraction 0 brings back 1.0.
    vl::PropertyAnimator animator(&target, "value", 0.9, 0.3, 1.0);
    EXPECT_EQ(animator.fractionComplete(), 0.0);
    animator.setFractionComplete(1.0);
    EXPECT_DOUBLE_EQ(target.value, 0.9);
    animator.setFractionComplete(0.0);
    EXPECT_DOUBLE_EQ(target.value, 1.0);
}

TEST(PropertyAnimatorTest, StartedAnimatorReportsZeroUntilItsFirstFrame) {
    Target target;
    vl::PropertyAnimator animator(&target, "value", 0.9, 0.3, 1.0);
    animator.startAnimation();
    EXPECT_TRUE(animator.isRunning());
    EXPECT_EQ(animator.fractionComplete(), 0.0);
    animator.setReversed(true);
    EXPECT_TRUE(animator.isReversed());
}

}  // namespace

#include "PropertyAnimatorTest.moc"
