#include "WebEngine.h"

#include "ManualScheduler.h"
#include "ScopedScheduler.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

TEST(WebEngineTest, AsksForOneSharedRendererOnceAndKeepsOtherFlags) {
    const QByteArray previous = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-logging");

    vl::WebEngine::prepare();
    vl::WebEngine::prepare();

    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--enable-logging --renderer-process-limit=1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", previous);
}

// The engine takes long to start: the warm-up must leave the event loop a
// pass between its steps instead of holding the main thread for all of them.
TEST(WebEngineTest, WarmUpLoadsTheEngineInLaterPassesOfTheMainQueueAndOnlyOnce) {
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope(scheduler);

    vl::WebEngine::warmUp();
    EXPECT_FALSE(vl::WebEngine::isLoaded());
    EXPECT_EQ(scheduler.pendingCount(), 1);

    scheduler.advance(0.05);
    EXPECT_TRUE(vl::WebEngine::isLoaded());
    EXPECT_EQ(scheduler.pendingCount(), 1) << "the page starts on a pass of its own";

    scheduler.advance(0.05);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    vl::WebEngine::warmUp();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

}  // namespace
