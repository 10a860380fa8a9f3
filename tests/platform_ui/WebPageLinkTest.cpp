/*
 * Checks that a web page passes each followed link to its handler and loads only the links the
 * handler accepts. A local TCP server only watches for the browser's requests and never answers
 * them. The refused link is clicked first, and the test waits until the handler has seen it before
 * clicking the agreed one. That way the first connection to arrive shows which link was really
 * fetched.
 */
#include "WebEngine.h"
#include "WebPage.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The web engine starts slowly on a busy machine; the waits only bound a hang.
constexpr int loadTimeoutMs = 60000;

TEST(WebPageLinkTest, AFollowedLinkAsksTheHandlerAndLoadsOnlyWhenItAgrees) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString base = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    vl::WebPage* page = vl::WebEngine::makePage(nullptr);
    ASSERT_NE(page, nullptr);
    // The widget is deleted when the test ends, whatever assertion stops it.
    const std::unique_ptr<QWidget> owner(page->widget());
    owner->resize(300, 200);
    owner->show();
    QList<QUrl> asked;
    page->setLinkHandler([&](const QUrl& url) {
        asked << url;
        // Only the path /agreed is accepted; every other link is refused after being recorded.
        return url.path() == "/agreed";
    });
    bool loaded = false;
    page->setLoadFinishedHandler([&](bool) { loaded = true; });
    page->setHtml(QString("<a id=\"refused\" href=\"%1refused\">no</a><a id=\"agreed\" href=\"%1agreed\">yes</a>").arg(base));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, loadTimeoutMs));

    page->runJavaScript("document.getElementById('refused').click()", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 1; }, loadTimeoutMs));
    page->runJavaScript("document.getElementById('agreed').click()", {});

    // Links are asked for in order, so a refused one would have come first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, loadTimeoutMs));
    QTcpSocket* request = server.nextPendingConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return request->canReadLine(); }, loadTimeoutMs));
    // The request line starts with the method and path, so the fetch came from the agreed link and
    // not the refused one.
    EXPECT_TRUE(request->readLine().startsWith("GET /agreed "));
    EXPECT_EQ(asked, (QList<QUrl>{QUrl(base + "refused"), QUrl(base + "agreed")}));
}

}  // namespace
