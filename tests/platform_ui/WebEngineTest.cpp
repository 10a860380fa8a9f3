#include "WebEngine.h"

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

}  // namespace
