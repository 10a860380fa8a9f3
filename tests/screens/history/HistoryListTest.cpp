/*
 * Tests the history list screen over the shipped content database. SetUp points the shared
 * KanaBrain at the fixture's brain, and makeList then builds a HistoryCollectionController as the
 * only screen of a navigation controller that is never shown. Tests read the list's cells, select
 * rows, measure item frames and swap in an empty database. A ManualScheduler is installed through
 * ScopedScheduler for the fixture's whole life, so scheduled work runs only when a test advances
 * it. TearDown clears the shared brain and the strings table, so a test that changes either leaves
 * nothing behind.
 */
#include <KanaBrain.h>
#include <ManualScheduler.h>
#include <NavigationController.h>
#include <Resources.h>
#include <ScopedScheduler.h>
#include <Strings.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "FixtureDatabase.h"
#include "HistoryCell.h"
#include "HistoryCollectionController.h"
#include "HistoryLayout.h"
#include "VLWebViewController.h"

namespace {

// The list over the shipped content, on a navigation stack that is never
// shown, so that a pushed reader does not start the web engine.
class HistoryListTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty path means the content database was not found; the assertion stops the test
        // before any list is built over it.
        ASSERT_FALSE(contentPath.isEmpty()) << "the content database is built with the program";
        // The list under test reads its articles from the shared brain, so the pointer is set
        // before any makeList call.
        KanaBrain::setSharedForTesting(&brain);
    }
    void TearDown() override {
        KanaBrain::setSharedForTesting(nullptr);
        vl::Strings::setTableForTesting({});
    }

    // The list becomes the stack's only controller without animation, and both are sized to
    // 800×900. Loading the view at once creates cells and frames without the window ever being
    // shown.
    HistoryCollectionController* makeList(vl::NavigationController& navigation) {
        auto* list = new HistoryCollectionController;
        navigation.setViewControllers({list}, false);
        navigation.resize(800, 900);
        list->resize(800, 900);
        list->loadViewIfNeeded();
        return list;
    }

    // Members are initialised in declaration order: the path exists before brain opens it, and the
    // scheduler exists before scope installs it.
    const QString contentPath = vl::Resources::path("kana_official", "db");
    KanaBrain brain{contentPath};
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
};

TEST_F(HistoryListTest, EveryArticleShowsItsNamePeriodAndSummaryInEachLanguage) {
    struct Case {
        const char* table;
        const char* title;
        const char* firstName;
    };
    // Each case gives a strings table, the expected screen title and the expected first article
    // name. "base" and "tc" share the title, so only the name check tells those two tables apart.
    for (const Case& c :
         {Case{"base", "起源", "万叶假名"}, Case{"en", "Origins", "Man'yōgana"}, Case{"tc", "起源", "萬葉假名"}}) {
        vl::Strings::setTableForTesting(c.table);
        // A fresh stack and list per table, so every text is read under the table just set and not
        // left over from an earlier case.
        vl::NavigationController navigation;
        HistoryCollectionController* list = makeList(navigation);
        const QList<HistoryData> articles = brain.fetchHistoryData();
        ASSERT_GE(articles.size(), 3);
        EXPECT_EQ(list->title(), c.title);
        // The row count must equal the brain's article count, and rows are then compared index by
        // index in fetchHistoryData order.
        ASSERT_EQ(list->collectionView()->numberOfItems(0), articles.size()) << c.table;
        for (int i = 0; i < articles.size(); ++i) {
            HistoryCell* cell = list->cell(i);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->historyNameLabel()->text(), articles[i].localizedName());
            EXPECT_EQ(cell->historyTimeLabel()->text(), articles[i].localizedHistoryTime());
            EXPECT_EQ(cell->historyShortDescLabel()->text(), articles[i].localizedShortDesc());
            // Requiring a non-empty summary stops a table with an empty localized text from
            // passing on equality alone.
            EXPECT_FALSE(cell->historyShortDescLabel()->text().isEmpty()) << c.table << " " << i;
        }
        EXPECT_EQ(list->cell(0)->historyNameLabel()->text(), c.firstName);
    }
}

TEST_F(HistoryListTest, ARowOrEnterPushesTheReaderOfThatArticle) {
    vl::NavigationController navigation;
    HistoryCollectionController* list = makeList(navigation);
    // Dereferencing copies the list's own articles, so expected ids come from what the list shows
    // rather than from a second fetch.
    const QList<HistoryData> articles = *list->histories();

    // Selecting item 2 of section 0 must push the reader at once: it is checked with no scheduler
    // advance.
    list->collectionView()->selectItem({0, 2});
    auto* reader = qobject_cast<VLWebViewController*>(navigation.topViewController());
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(reader->history());
    EXPECT_EQ(reader->history()->historyId, articles[2].historyId);
    EXPECT_EQ(reader->title(), articles[2].localizedName());

    // The reader is popped without animation so the list is on top again, and the keyboard path is
    // then tried on a different row, 4.
    navigation.popViewController(false);
    list->collectionView()->setFocusedIndexPath(vl::IndexPath{0, 4});
    QTest::keyClick(list->collectionView(), Qt::Key_Return);
    reader = qobject_cast<VLWebViewController*>(navigation.topViewController());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->history()->historyId, articles[4].historyId);
}

TEST_F(HistoryListTest, OutsideANavigationStackARowOpensNothing) {
    HistoryCollectionController list;
    list.resize(800, 900);
    list.loadViewIfNeeded();
    // With no navigation stack, openHistory must not create a reader anywhere under the list.
    list.openHistory({0, 0});
    EXPECT_TRUE(list.findChildren<VLWebViewController*>().isEmpty());
}

TEST_F(HistoryListTest, RowsFillTheWidthFromTheTopInsetTwentyApart) {
    vl::NavigationController navigation;
    HistoryCollectionController* list = makeList(navigation);
    vl::CollectionView& view = *list->collectionView();
    const QRect first = view.frameForItem({0, 0});
    const QRect second = view.frameForItem({0, 1});
    // QRect::bottom() is top + height − 1, which explains the −1 below. For example, with top 20
    // and height h, bottom is 19 + h. The next row's top is 20 + h + spacing, so the difference
    // minus 1 equals the spacing.
    EXPECT_EQ(first.top(), 20) << "the content inset, no section inset on top";
    EXPECT_EQ(first.left(), 20);
    // The 20-pixel inset applies on both sides, so the row is the viewport width less 40.
    EXPECT_EQ(first.width(), view.viewport()->width() - 40);
    EXPECT_GE(first.height(), HistoryCell::preferredHeight);
    EXPECT_EQ(second.top() - first.bottom() - 1, int(HistoryLayout::lineSpacing));
}

TEST_F(HistoryListTest, AContentWithoutArticlesShowsAnEmptyList) {
    // A database built from the schema fixture alone has tables but no articles. The shared brain
    // is swapped before makeList and reset in TearDown.
    const FixtureDatabase empty = FixtureDatabase::fromFixtures({"content_schema.sql"});
    KanaBrain emptyBrain{empty.path()};
    KanaBrain::setSharedForTesting(&emptyBrain);
    vl::NavigationController navigation;
    HistoryCollectionController* list = makeList(navigation);
    EXPECT_EQ(list->collectionView()->numberOfItems(0), 0);
    // Opening a row that does not exist pushes nothing, and the list stays on top.
    list->openHistory({0, 0});
    EXPECT_EQ(navigation.topViewController(), list);
}

TEST_F(HistoryListTest, AReusedCellIsEmptyUntilItsNextArticleAndGrowsForLongTexts) {
    vl::Strings::setTableForTesting("base");
    HistoryData article;
    article.name = "平假名";
    article.historyTime = "9世纪";
    // Repeating the summary eight times makes it wrap at width 320, so the height exceeds
    // preferredHeight. At width 4000 the height stays at preferredHeight.
    article.shortDesc = QString("由万叶假名的草书简化而成。").repeated(8);
    HistoryCell cell;
    cell.setHistory(article);
    EXPECT_EQ(cell.historyNameLabel()->text(), "平假名");
    EXPECT_EQ(cell.accessibleName(), "平假名");
    EXPECT_GT(cell.heightForWidth(320), HistoryCell::preferredHeight) << "a long summary wraps instead of clipping";
    EXPECT_EQ(cell.heightForWidth(4000), HistoryCell::preferredHeight);

    // prepareForReuse keeps the last article; only setHistory(std::nullopt) empties all three
    // labels.
    cell.prepareForReuse();
    EXPECT_TRUE(cell.history()) << "the last article stays until the next one";
    cell.setHistory(std::nullopt);
    for (QLabel* label : {cell.historyNameLabel(), cell.historyTimeLabel(), cell.historyShortDescLabel()})
        EXPECT_TRUE(label->text().isEmpty());
}

}  // namespace
