/*
 * Checks that settling a widget's slide leaves it at the slide's target, whether the animation
 * already ran to its end or is still running.
 */
#include "SlideTransition.h"

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(SlideTransitionTest, SlideThatRanToItsEndIsSettledWithoutIt) {
    QWidget widget;
    vl::SlideTransition::start(&widget, QPoint(300, 0), QPoint(0, 0), 0.3);
    auto* animation = widget.findChild<QPropertyAnimation*>();
    ASSERT_TRUE(animation);
    animation->setCurrentTime(animation->duration());
    // The finished animation goes through a deferred delete, so posted DeferredDelete events are
    // flushed before checking that no animation child is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(widget.findChild<QPropertyAnimation*>());

    vl::SlideTransition::settle(&widget);
    EXPECT_EQ(widget.pos(), QPoint(0, 0));
}

TEST(SlideTransitionTest, SettleEndsARunningSlideAtItsTarget) {
    QWidget widget;
    vl::SlideTransition::start(&widget, QPoint(300, 0), QPoint(10, 0), 0.3);
    vl::SlideTransition::settle(&widget);
    EXPECT_EQ(widget.pos(), QPoint(10, 0));
}

}  // namespace
