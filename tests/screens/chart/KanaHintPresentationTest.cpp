/*
 * Tests the hint panel's three states (hidden, shown, hiding) and the opacity, scale and
 * appearance that spring animators drive. Each test moves the animators by hand with
 * setFractionComplete, so nothing waits on time. Only finishing the hide brings the state back to
 * hidden and takes the panel out of view.
 */
#include "KanaHintPresentation.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

using State = KanaHintPresentation::State;

// Animations are driven by hand: an animator set to the end of its time
// finishes there, as it would when its duration is up.
void finish(vl::PropertyAnimator* animator) {
    // A fatal assertion in a void helper only leaves finish, not the calling test, which goes on
    // after a null animator.
    ASSERT_NE(animator, nullptr);
    animator->setFractionComplete(1.0);
}

TEST(KanaHintPresentation, StartsHiddenAtNinetyPercentAndIgnoresAHide) {
    KanaHintPresentation panel;
    EXPECT_EQ(panel.state(), State::hidden);
    EXPECT_EQ(panel.opacity(), 0.0);
    EXPECT_DOUBLE_EQ(panel.scale(), 0.9);
    EXPECT_FALSE(panel.isPanelVisible());
    // Hiding from hidden returns false and makes no animator, so a caller can tell a no-op from a
    // started hide.
    EXPECT_FALSE(panel.hide());
    EXPECT_EQ(panel.animatorHide(), nullptr);
}

TEST(KanaHintPresentation, ShowsWithABouncySpringAndHidesWithAFirmOne) {
    KanaHintPresentation panel;
    panel.show();
    EXPECT_EQ(panel.state(), State::shown);
    EXPECT_TRUE(panel.isPanelVisible());
    EXPECT_TRUE(panel.isContainerInteractive());
    ASSERT_NE(panel.animatorShow(), nullptr);
    EXPECT_TRUE(panel.animatorShow()->isRunning());
    EXPECT_EQ(panel.animatorShow()->duration(), 0.5);
    EXPECT_EQ(panel.animatorShow()->dampingRatio(), 0.5);

    // The spring carries the panel past full size; it never shows more than opaque.
    qreal largest = 0;
    // Samples the show every 0.05: with a damping ratio of 0.5 the spring overshoots, so
    // appearance passes 1.0 while opacity stays at or below 1.0.
    for (double t = 0.05; t < 1.0; t += 0.05) {
        panel.animatorShow()->setFractionComplete(t);
        largest = qMax(largest, panel.appearance());
        EXPECT_LE(panel.opacity(), 1.0);
    }
    EXPECT_GT(largest, 1.0);
    finish(panel.animatorShow());
    EXPECT_DOUBLE_EQ(panel.appearance(), 1.0);
    EXPECT_DOUBLE_EQ(panel.scale(), 1.0);

    EXPECT_TRUE(panel.hide());
    EXPECT_EQ(panel.state(), State::hiding);
    EXPECT_TRUE(panel.isPanelVisible());
    EXPECT_FALSE(panel.isContainerInteractive());
    EXPECT_EQ(panel.animatorHide()->duration(), 0.4);
    EXPECT_EQ(panel.animatorHide()->dampingRatio(), 1.0);
    EXPECT_FALSE(panel.hide()) << "a second hide while hiding";

    finish(panel.animatorHide());
    EXPECT_EQ(panel.state(), State::hidden);
    EXPECT_FALSE(panel.isPanelVisible());
    EXPECT_DOUBLE_EQ(panel.appearance(), 0.0);
    EXPECT_DOUBLE_EQ(panel.scale(), 0.9);
}

TEST(KanaHintPresentation, AHideDuringTheShowStopsItWhereItStands) {
    KanaHintPresentation panel;
    panel.show();
    // At 0.1 the show is partway, so the hide must start from that appearance rather than from
    // full size.
    panel.animatorShow()->setFractionComplete(0.1);
    const qreal reached = panel.appearance();

    EXPECT_TRUE(panel.hide());
    EXPECT_FALSE(panel.animatorShow()->isRunning());
    EXPECT_DOUBLE_EQ(panel.appearance(), reached);
    finish(panel.animatorHide());
    EXPECT_EQ(panel.state(), State::hidden);
}

TEST(KanaHintPresentation, ATapWhileHidingShowsThePanelAgainFromWhereItStands) {
    KanaHintPresentation panel;
    panel.show();
    finish(panel.animatorShow());
    panel.hide();
    vl::PropertyAnimator* hiding = panel.animatorHide();
    hiding->setFractionComplete(0.5);
    const qreal reached = panel.appearance();
    // Halfway through the hide, appearance lies strictly between 0 and 1, so the check below tells
    // a resumed show from one restarted at either end.
    ASSERT_GT(reached, 0.0);
    ASSERT_LT(reached, 1.0);

    panel.show();
    EXPECT_EQ(panel.state(), State::shown);
    EXPECT_TRUE(panel.isContainerInteractive());
    EXPECT_FALSE(hiding->isRunning());
    // At fraction 0 the new show sits at the appearance the stopped hide reached, not at zero.
    panel.animatorShow()->setFractionComplete(0.0);
    EXPECT_DOUBLE_EQ(panel.appearance(), reached);

    // The stopped hide never reaches its end, so the overlay stays.
    finish(panel.animatorShow());
    EXPECT_EQ(panel.state(), State::shown);
    EXPECT_TRUE(panel.isPanelVisible());
    EXPECT_DOUBLE_EQ(panel.appearance(), 1.0);
}

TEST(KanaHintPresentation, EachShowReplacesTheAnimatorBefore) {
    KanaHintPresentation panel;
    panel.show();
    const QPointer<vl::PropertyAnimator> first = panel.animatorShow();
    panel.show();
    // QPointer turns null once the earlier show animator is deleted, so this proves a second show
    // frees the first.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(panel.animatorShow()->isRunning());
}

}  // namespace
