/*
 * Drives the two article readers, VLWebViewController for a history entry and
 * ReadHTMLViewController for a named document or raw HTML, through a real web engine: loading,
 * page title, link following, keys, accessibility and the removal of pages. Tests wait on
 * ArticleWebView::loadFinished with a long timeout, read the page title through the engine view's
 * title property, and advance a ManualScheduler so navigation transitions finish on demand. A
 * RecordingConsole and a RecordingSystemHandOff capture messages and the URLs handed to the
 * system. An isolation fixture serves a probe document from a temporary resource folder while a
 * local TCP server shows whether anything remote was fetched.
 */
#include "ArticleWebView.h"
#include "BarButton.h"
#include "ManualScheduler.h"
#include "NavigationController.h"
#include "ReadHTMLViewController.h"
#include "RecordingConsole.h"
#include "RecordingSystemHandOff.h"
#include "ScopedScheduler.h"
#include "Strings.h"
#include "VLWebViewController.h"
#include "WebPage.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QShortcut>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The web engine starts slowly on a busy machine; the waits only bound a hang.
constexpr int loadTimeoutMs = 60000;

HistoryData iroha() {
    HistoryData history;
    history.htmlName = "history_iroha";
    // The English name is what the page title is expected to show under the English string table.
    history.name_EN = "The iroha poem";
    return history;
}

class ArticleReaderTest : public testing::Test {
protected:
    void TearDown() override { vl::Strings::setTableForTesting({}); }

    // Shows `reader` and waits until its page has loaded.
    static bool shownAndLoaded(vl::Screen& reader, ArticleWebView* view) {
        // The spy is made before show so a load that finishes during show is still caught.
        QSignalSpy loaded(view, &ArticleWebView::loadFinished);
        reader.resize(700, 500);
        reader.show();
        // The first argument of the first emission is the load's success flag.
        return loaded.wait(loadTimeoutMs) && loaded.first().first().toBool();
    }

    static QString title(ArticleWebView* view) {
        // Empty while the view has no page yet.
        return view->page() ? view->page()->engineView()->property("title").toString() : QString();
    }

    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    RecordingSystemHandOff handOff;
};

TEST_F(ArticleReaderTest, ShowsTheArticleInTheInterfaceLanguage) {
    vl::Strings::setTableForTesting("en");
    VLWebViewController reader(console);
    reader.setHistory(iroha());

    ASSERT_TRUE(shownAndLoaded(reader, reader.webview()));

    // With English set, the reader opens the _en variant of the article.
    EXPECT_EQ(QFileInfo(reader.webview()->documentUrl().toLocalFile()).fileName(), "history_iroha_en.html");
    EXPECT_EQ(title(reader.webview()), "The iroha poem");
}

TEST_F(ArticleReaderTest, ReadersOpenedOneAfterAnotherShowTheirOwnArticleAndLeaveOnePageBehind) {
    vl::Strings::setTableForTesting("en");
    vl::NavigationController navigation(new vl::Screen);
    navigation.resize(700, 500);
    navigation.show();
    // Counts live widgets whose class inherits WebEnginePage.
    const auto pages = [] {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets())
            count += widget->inherits("WebEnginePage");
        return count;
    };
    struct Case {
        const char* name;
        const char* title;
    };
    // iroha appears twice to show that reopening an article already read loads it again.
    const Case cases[] = {{"history_iroha", "The iroha poem"},
                          {"history_gojuon", "The gojūon chart"},
                          {"history_iroha", "The iroha poem"},
                          {"history_hiragana", "The birth of hiragana"}};
    for (const Case& c : cases) {
        HistoryData history;
        history.htmlName = c.name;
        auto* reader = new VLWebViewController(console);
        reader->setHistory(history);
        QSignalSpy loaded(reader->webview(), &ArticleWebView::loadFinished);
        navigation.pushViewController(reader, false);

        ASSERT_TRUE(loaded.wait(loadTimeoutMs)) << c.name;
        EXPECT_EQ(title(reader->webview()), c.title) << c.name;
        EXPECT_TRUE(reader->webview()->page()->widget()->isVisible()) << c.name;

        navigation.popViewController(false);
        // Popping only schedules the reader's deletion; flushing deferred deletes removes its page
        // before the count, which may be at most one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_LE(pages(), 1) << c.name;
    }
}

TEST_F(ArticleReaderTest, WithoutAnArticleThePageStaysEmpty) {
    VLWebViewController reader(console);
    reader.resize(700, 500);
    reader.show();

    // With no history set the reader loads nothing and prints nothing.
    EXPECT_TRUE(reader.webview()->documentUrl().isEmpty());
    EXPECT_TRUE(console.printed.isEmpty());
}

// Documents that try to run a script and to load from outside their folder.
class ArticleReaderIsolationTest : public ArticleReaderTest {
protected:
    void SetUp() override {
        // Listens on any free local port; the probe document points one picture at it.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", root.path().toUtf8());
        QDir(root.path()).mkdir("articles");
        QFile file(root.filePath("articles/probe.html"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(probe().toUtf8());
    }
    void TearDown() override {
        qputenv("VELMORANTH_RESOURCES", previous);
        ArticleReaderTest::TearDown();
    }

    // The script would change the title if it ran; one picture asks the local server and one asks
    // for a file outside the articles folder.
    QString probe() const {
        return QString("<html><head><title>untouched</title><script>document.title = 'script ran';</script></head>"
                       "<body><img src=\"http://127.0.0.1:%1/remote.png\"><img src=\"file:///etc/hostname\">"
                       "</body></html>")
            .arg(server.serverPort());
    }

    QTcpServer server;
    QTemporaryDir root;
    QByteArray previous;
};

TEST_F(ArticleReaderIsolationTest, RunsNoScriptAndLoadsNothingRemote) {
    for (const bool named : {true, false}) {
        // Each pass uses one of the two ways a document reaches the reader: by name from the
        // resource folder, or as HTML text.
        ReadHTMLViewController reader(console);
        if (named)
            reader.setHtmlName("probe");
        else
            reader.setHtmlString(probe());

        ASSERT_TRUE(shownAndLoaded(reader, reader.webview())) << (named ? "named" : "text");

        // The title is still the document's own, so the script never ran.
        EXPECT_EQ(title(reader.webview()), "untouched") << (named ? "named" : "text");
        // The page's load ends after its pictures were asked for.
        EXPECT_FALSE(server.hasPendingConnections()) << (named ? "named" : "text");
    }
}

TEST_F(ArticleReaderTest, FollowedLinksGoWhereThePolicySays) {
    VLWebViewController reader(console);
    reader.setHistory(iroha());
    ASSERT_TRUE(shownAndLoaded(reader, reader.webview()));
    ArticleWebView* view = reader.webview();
    const QUrl article = view->documentUrl();

    // followLink returns false for a web address, which goes to the system hand-off while the
    // reader stays on its article.
    EXPECT_FALSE(view->followLink(QUrl("http://httpbin.org/get")));
    EXPECT_EQ(handOff.opened, QList<QUrl>{QUrl("http://httpbin.org/get")});
    EXPECT_EQ(view->documentUrl(), article);

    EXPECT_FALSE(view->followLink(QUrl("javascript:alert(1)")));
    // A refused link is named on the console and leaves the document unchanged.
    EXPECT_EQ(console.printed.last(), "Link refused: javascript:alert(1)");
    EXPECT_FALSE(view->followLink(QUrl("file:///etc/hostname")));
    EXPECT_EQ(view->documentUrl(), article);

    // A place in the article and a picture beside it load in the page itself.
    EXPECT_TRUE(view->followLink(QUrl("#origin")));
    EXPECT_TRUE(view->followLink(QUrl("history_iroha.svg")));

    QSignalSpy loaded(view, &ArticleWebView::loadFinished);
    // Another article returns false because the reader itself switches its document to it,
    // starting a fresh load.
    EXPECT_FALSE(view->followLink(QUrl("history_gojuon.html")));
    EXPECT_EQ(QFileInfo(view->documentUrl().toLocalFile()).fileName(), "history_gojuon.html");
    ASSERT_TRUE(loaded.wait(loadTimeoutMs));
    // The string table was reset, so the base article is loaded, with its Chinese title.
    EXPECT_EQ(title(view), "五十音图");
    // Only the web address was ever handed to the system.
    EXPECT_EQ(handOff.opened.size(), 1);
}

TEST_F(ArticleReaderTest, ANamedDocumentWinsOverTheTextOnlyWhenItExists) {
    struct Case {
        const char* name;
        const char* expectedTitle;
    };
    // history_iroha exists, so its title wins over the text; no_such_document does not, so the
    // text's own title is shown.
    for (const Case c : {Case{"history_iroha", "伊吕波歌"}, Case{"no_such_document", "the text"}}) {
        ReadHTMLViewController reader(console);
        reader.setHtmlString("<html><head><title>the text</title></head></html>");
        reader.setHtmlName(c.name);

        ASSERT_TRUE(shownAndLoaded(reader, reader.webview())) << c.name;

        EXPECT_EQ(title(reader.webview()), c.expectedTitle) << c.name;
    }
}

TEST_F(ArticleReaderTest, EscapeLeavesEitherReader) {
    auto* home = new vl::Screen;
    vl::NavigationController navigation(home);
    navigation.resize(700, 500);
    navigation.show();
    auto* article = new VLWebViewController(console);
    article->setHistory(iroha());
    navigation.pushViewController(article, false);

    // Escape in a pushed reader pops it, leaving only the home screen.
    QTest::keyClick(article, Qt::Key_Escape);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(navigation.viewControllers(), QList<vl::Screen*>{home});

    auto* reader = new ReadHTMLViewController(console);
    reader->setupNavigationItem();
    // QPointer turns null if the presented stack is deleted, so the later comparison never reads a
    // freed object.
    QPointer<vl::NavigationController> presented = new vl::NavigationController(reader);
    navigation.present(presented, false);
    scheduler.runPending();
    ASSERT_EQ(navigation.presentedScreen(), presented.data());

    // Escape in a presented reader dismisses the whole presented stack.
    QTest::keyClick(reader, Qt::Key_Escape);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(navigation.presentedScreen(), nullptr);
}

// Keys typed into the page itself: the window's shortcuts (the menu's) still
// work, Tab moves on to the screen's next control and Escape backs out, as
// anywhere else on the screen.
TEST_F(ArticleReaderTest, ThePageHandsOnTabAndEscapeToTheScreens) {
    auto* home = new vl::Screen;
    vl::NavigationController navigation(home);
    navigation.resize(700, 500);
    navigation.show();
    auto* article = new VLWebViewController(console);
    article->setHistory(iroha());
    QSignalSpy loaded(article->webview(), &ArticleWebView::loadFinished);
    navigation.activateWindow();
    // The window is active before the push so the page can take keyboard focus once loaded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&navigation));
    navigation.pushViewController(article, false);
    ASSERT_TRUE(loaded.wait(loadTimeoutMs));
    scheduler.advance(vl::Screen::transitionSeconds);
    auto* engineView = qobject_cast<QQuickItem*>(article->webview()->page()->engineView());
    ASSERT_NE(engineView, nullptr);
    QWindow* page = engineView->window();
    ASSERT_EQ(QGuiApplication::focusWindow(), page) << "the reader gives the page the keys";

    // A shortcut on the navigation window; Ctrl+W sent to the page's own window must still trigger
    // it.
    QShortcut closeWindow(QKeySequence(Qt::CTRL | Qt::Key_W), &navigation);
    QSignalSpy closing(&closeWindow, &QShortcut::activated);
    QTest::keyClick(page, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(closing.count(), 1);

    QTest::keyClick(page, Qt::Key_Tab);
    // Tab moves focus out of the page's window to a widget that is not inside the web view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != page; }, 1000));
    EXPECT_EQ(QGuiApplication::focusWindow(), navigation.windowHandle());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(article->webview()->isAncestorOf(QApplication::focusWidget()));

    article->webview()->setFocus();
    // Focus is returned to the page before Escape is sent to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == page; }, 1000));
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The transition time is advanced inside the wait because the pop is scheduled only
            // after the key event is handled.
            scheduler.advance(vl::Screen::transitionSeconds);
            return navigation.viewControllers() == QList<vl::Screen*>{home};
        },
        10000));
}

TEST_F(ArticleReaderTest, TheCloseButtonDismissesThePresentedStackAndNamesItself) {
    vl::Screen home;
    home.resize(700, 500);
    home.show();
    auto* reader = new ReadHTMLViewController(console);
    reader->setupNavigationItem();
    home.present(new vl::NavigationController(reader), false);
    scheduler.runPending();
    ASSERT_NE(reader->closeButton(), nullptr);
    EXPECT_FALSE(reader->closeButton()->accessibleName().isEmpty());
    // The close button carries a name for screen readers, and its tooltip repeats it.
    EXPECT_EQ(reader->closeButton()->toolTip(), reader->closeButton()->accessibleName());

    reader->closeButton()->click();
    scheduler.advance(vl::Screen::transitionSeconds);

    EXPECT_EQ(home.presentedScreen(), nullptr);
}

// The engine's own objects reach screen readers empty: the reader offers
// the article itself, as one document named after it, holding its text, and
// focused while the keyboard is in the page.
TEST_F(ArticleReaderTest, ScreenReadersReadTheArticlesText) {
    vl::Strings::setTableForTesting("en");
    vl::NavigationController navigation(new vl::Screen);
    navigation.resize(700, 500);
    navigation.show();
    navigation.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&navigation));
    auto* reader = VLWebViewController::reading(iroha());
    QSignalSpy loaded(reader->webview(), &ArticleWebView::loadFinished);
    navigation.pushViewController(reader, false);
    ASSERT_TRUE(loaded.wait(loadTimeoutMs));
    scheduler.advance(vl::Screen::transitionSeconds);

    // The web view itself answers as one Document named after the article, with no accessible
    // children.
    QAccessibleInterface* article = QAccessible::queryAccessibleInterface(reader->webview());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->role(), QAccessible::Document);
    EXPECT_EQ(article->text(QAccessible::Name), "The iroha poem");
    EXPECT_EQ(article->childCount(), 0);
    QAccessibleTextInterface* text = article->textInterface();
    ASSERT_NE(text, nullptr);
    // Reads the whole text: it must hold the article's words and no markup.
    const QString read = text->text(0, text->characterCount());
    EXPECT_TRUE(read.contains("uses each of the 47 kana of its time exactly once")) << read.left(300).toStdString();
    EXPECT_TRUE(read.contains("What it says"));
    EXPECT_FALSE(read.contains("<p>"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return article->state().focused; }, 1000))
        << "the reader gives the page the keys";
}

}  // namespace
