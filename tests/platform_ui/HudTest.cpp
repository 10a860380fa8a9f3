/*
 * Checks vl::Hud::flash timing against a manual scheduler. ScopedScheduler installs it for the
 * test, so time passes only through advance. A flash shows its text centred on the window, hides
 * after its duration and completes exactly once. A newer flash replaces the text, while each
 * completion still fires at its own time.
 */
#include "QtPrinters.h"

#include "Hud.h"
#include "ManualScheduler.h"
#include "ScopedScheduler.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(HudTest, FlashShowsTextThenGoesAndCompletesOnce) {
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope(scheduler);
    QWidget window;
    window.resize(640, 480);
    window.show();

    int completions = 0;
    vl::Hud::flash(&window, "Copied", 1.0, [&] { ++completions; });
    EXPECT_EQ(vl::Hud::visibleText(), "Copied");
    auto* view = window.findChild<QWidget*>("vl.hud");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry().center(), window.rect().center());

    // 0.99 s is just short of the 1.0 s duration; the next 0.01 s reaches it exactly.
    scheduler.advance(0.99);
    EXPECT_EQ(vl::Hud::visibleText(), "Copied");
    EXPECT_EQ(completions, 0);
    scheduler.advance(0.01);
    EXPECT_EQ(vl::Hud::visibleText(), "");
    EXPECT_EQ(completions, 1);
    scheduler.advance(5.0);
    EXPECT_EQ(completions, 1);
}

TEST(HudTest, NewerFlashReplacesTextAndEachCompletionKeepsItsTime) {
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope(scheduler);
    QWidget window;
    window.show();
    QStringList done;
    vl::Hud::flash(&window, "first", 2.0, [&] { done << "first"; });
    scheduler.advance(0.5);
    vl::Hud::flash(&window, "second", 1.0, [&] { done << "second"; });
    EXPECT_EQ(vl::Hud::visibleText(), "second");
    // At 1.5 s the second flash, started at 0.5 s with a 1.0 s duration, is due. The first is due
    // at 2.0 s, so it fires after another 0.5 s.
    scheduler.advance(1.0);
    EXPECT_EQ(done, QStringList({"second"}));
    scheduler.advance(0.5);
    EXPECT_EQ(done, QStringList({"second", "first"}));
}
