/*
 * Checks the word book screen, which lists the learned words as cards in a collection view inside
 * a navigation controller sized like a small laptop window. The tests cover card text in three
 * string tables, note wrapping, the speaker, opening a word's page and returning from it, keyboard
 * reach, an empty book and a resize. SetUp learns four words before any screen exists. Each test
 * then calls show() itself, so it can first change the string table or the progress. card() and
 * presentedPage() read back the cells and the single page the word book presents.
 */
#include "LookupFixture.h"

#include "KeyboardReach.h"
#include "QtPrinters.h"
#include "WordBookCell.h"
#include "WordbookController.h"

#include <CollectionView.h>
#include <ImageButton.h>
#include <MemoWordImpressionViewController.h>
#include <MemoWordImpressionWithoutSceneViewController.h>
#include <Strings.h>
#include <VLButton.h>
#include <VLNavigationController.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

using vl::IndexPath;

// The word book in a window of a small laptop's size. Words 1 (愛, kanji
// with its hiragana and a note), 2 (いえ, hiragana only, a 3D scene),
// 4 (カメラ, katakana) and 5 (コトバ5, katakana, no sound) are learned.
class WordbookControllerTest : public LookupFixture {
protected:
    void SetUp() override {
        LookupFixture::SetUp();
        // The words are learned before show() builds the controller; a word learned later does not
        // reach the list (see the last test).
        learnWords({1, 2, 4, 5});
    }
    void TearDown() override {
        // Destroys the window, and with it the screen built around the word book, before the
        // fixture tears down its own state.
        window.reset();
        LookupFixture::TearDown();
    }

    void show() {
        // wordbook is a plain pointer to the root page and is used only while window lives; show()
        // replaces both together.
        window = std::make_unique<VLNavigationController>(wordbook = new WordbookController);
        window->setNavigationBarHidden(true);
        window->resize(1366, 768);
        window->show();
        window->activateWindow();
        // A fatal assertion in a void helper returns only from the helper, so a window that never
        // activates fails the test, but the test body still goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    vl::CollectionView& list() { return *wordbook->collectionView(); }
    // Items count from 0 in section 0, newest word first: card 0 is word 5 (コトバ5), 1 is カメラ, 2 is
    // いえ and 3 is 愛.
    WordBookCell& card(int item) {
        auto* cell = qobject_cast<WordBookCell*>(list().cellForItem({0, item}));
        EXPECT_NE(cell, nullptr) << item;
        return *cell;
    }
    // The page the word book presented, inside its navigation controller.
    template <typename Page>
    Page* presentedPage() {
        // Yields nullptr unless the presented screen is a navigation controller holding exactly
        // one page; the hidden bar is checked along the way.
        auto* navigation = qobject_cast<VLNavigationController*>(window->presentedScreen());
        if (!navigation || navigation->viewControllers().size() != 1)
            return nullptr;
        EXPECT_TRUE(navigation->isNavigationBarHidden());
        return qobject_cast<Page*>(navigation->topViewController());
    }

    std::unique_ptr<VLNavigationController> window;
    WordbookController* wordbook = nullptr;
};

TEST_F(WordbookControllerTest, CardsShowEachWordInItsScriptAndTheInterfaceLanguage) {
    struct Card {
        QString title;
        QString subtitle;
        QString romaji;
        QString content;
    };
    struct Case {
        QString table;
        QList<Card> cards;
    };
    const Case cases[] = {
        {"base", {{"コトバ5", "", "kotoba5", "词5"}, {"カメラ", "", "kamera", "照相机"}, {"いえ", "", "ie", "房子"},
                  {"愛", "あい", "ai", "爱 - 常用"}}},
        {"en", {{"コトバ5", "", "kotoba5", "word 5"}, {"カメラ", "", "kamera", "camera"}, {"いえ", "", "ie", "house"},
                {"愛", "あい", "ai", "love - common"}}},
        {"tc", {{"コトバ5", "", "kotoba5", "詞5"}, {"カメラ", "", "kamera", "照相機"}, {"いえ", "", "ie", "房子"},
                {"愛", "あい", "ai", "愛 - 常用"}}},
    };
    // Each table gets a fresh controller: the table is set before show() so the cards are
    // configured with its strings, and the window is reset at the end of the loop so the next case
    // builds anew.
    for (const Case& c : cases) {
        vl::Strings::setTableForTesting(c.table);
        show();
        ASSERT_EQ(list().numberOfItems(0), c.cards.size()) << "newest word first, each once";
        for (int i = 0; i < c.cards.size(); ++i) {
            const Card& expected = c.cards[i];
            WordBookCell& cell = card(i);
            const std::string where = (c.table + " card " + QString::number(i)).toStdString();
            EXPECT_EQ(cell.titleLabel()->text(), expected.title) << where;
            // isVisibleTo(&cell) judges the subtitle against its own cell, so only the kanji card
            // 愛 must show one.
            EXPECT_EQ(cell.subtitleLabel()->isVisibleTo(&cell), !expected.subtitle.isEmpty()) << where;
            if (!expected.subtitle.isEmpty()) {
                EXPECT_EQ(cell.subtitleLabel()->text(), expected.subtitle) << where;
            }
            EXPECT_EQ(cell.colorHintLabel()->text(), expected.romaji) << where;
            EXPECT_EQ(cell.contentLabel()->text(), expected.content) << where;
            // Screen readers get the meaning too: the card's accessible name has to contain the
            // content text.
            EXPECT_TRUE(cell.accessibleName().contains(expected.content)) << where;
        }
        window.reset();
    }
}

TEST_F(WordbookControllerTest, ALongNoteWrapsAndTheCardGrowsToHoldIt) {
    // The lambda shows the screen and records 愛's frame at its normal note length, before the note
    // is made longer.
    const QRect one = [&] {
        show();
        return list().frameForItem({0, 3});
    }();
    // The one-pixel allowance covers a frame that ends one pixel short of the viewport edge.
    EXPECT_GE(one.width(), list().viewport()->width() - 1) << "a card is as wide as the list";
    WordBookCell& cell = card(3);
    // A note of 400 copies of one character; configure() re-reads the word and invalidateLayout()
    // makes the list measure the card again.
    cell.word->significance = QString(400, QChar(0x5e38));
    cell.configure();
    list().invalidateLayout();
    const QRect grown = list().frameForItem({0, 3});
    // The card must grow by more than two lines of the content font, and the cell must reach at
    // least to the label's bottom.
    EXPECT_GT(grown.height(), one.height() + 2 * cell.contentLabel()->fontMetrics().lineSpacing());
    EXPECT_GE(cell.height(), cell.contentLabel()->geometry().bottom()) << "nothing cut off";
}

TEST_F(WordbookControllerTest, TheSpeakerPlaysTheWordAndAMissingSoundIsSkipped) {
    show();
    // Card 1 is カメラ, so its sound file name begins with its romaji.
    QTest::mouseClick(card(1).speakButton(), Qt::LeftButton);
    EXPECT_EQ(played.size(), 1);
    // value(0) yields an empty string when nothing played, so this fails without indexing past the
    // end.
    EXPECT_TRUE(played.value(0).startsWith("word_kamera.")) << played.value(0).toStdString();
    QTest::mouseClick(card(0).speakButton(), Qt::LeftButton);
    // Card 0, コトバ5, has no sound: the click adds nothing to played and presents no page.
    EXPECT_EQ(played.size(), 1) << "kotoba5 has no sound";
    EXPECT_EQ(window->presentedScreen(), nullptr) << "the speaker does not open the word";
}

TEST_F(WordbookControllerTest, ACardOpensItsWordsPageAloneAndClosingItComesBackToTheList) {
    show();
    // A QPointer goes null if its cell is destroyed, so comparing it after the round trip shows
    // the list was not rebuilt.
    const QPointer<QWidget> first = list().cellForItem({0, 0});
    // Card 3 is 愛, word id 1, which has no scene and so opens the page without one.
    QTest::mouseClick(&card(3), Qt::LeftButton);
    // settle() lets the presentation finish before the presented screen is read.
    settle();
    auto* page = presentedPage<MemoWordImpressionWithoutSceneViewController>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->question());
    const Question& question = *page->question();
    EXPECT_EQ(question.type, QuestionType::impression);
    EXPECT_EQ(question.category, QuestionCategory::word);
    ASSERT_NE(question.data<KanaWord>(), nullptr);
    EXPECT_EQ(question.data<KanaWord>()->id, 1);
    EXPECT_EQ(question.sourceKind, LangKind::hiragana);
    EXPECT_EQ(question.targetKind, LangKind::katakana);
    EXPECT_TRUE(question.showOrigin);
    EXPECT_TRUE(page->isSinglePresetingMode());
    EXPECT_EQ(page->style(), VLStyle::green);
    EXPECT_FALSE(page->bgImageView()->image().isNull());

    page->continueButton()->click();
    settle();
    EXPECT_EQ(window->presentedScreen(), nullptr);
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(list().cellForItem({0, 0}), first) << "the list is as it was";
    EXPECT_TRUE(list().hasFocus());
    EXPECT_EQ(list().focusedIndexPath(), (IndexPath{0, 3})) << "focus on the word just read";
}

TEST_F(WordbookControllerTest, AWordWithASceneOpensTheScenePageUnlessTheSceneIsMissing) {
    show();
    // selectItem acts as a click on card 2, いえ.
    list().selectItem({0, 2});
    settle();
    auto* plain = presentedPage<MemoWordImpressionWithoutSceneViewController>();
    ASSERT_NE(plain, nullptr) << "the small content's いえ names a scene the program does not have";
    plain->continueButton()->click();
    settle();

    // The view model's words are indexed like the cards, so words[2] is いえ; giving it the scene
    // name "ringo", which the program has, must open the scene page.
    wordbook->viewModel().words[2].sceneName = "ringo";
    list().selectItem({0, 2});
    settle();
    auto* page = presentedPage<MemoWordImpressionViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->question()->data<KanaWord>()->romaji, "ie");
    EXPECT_TRUE(page->isSinglePresetingMode());
    page->continueButton()->click();
    settle();
    EXPECT_EQ(window->presentedScreen(), nullptr);
    EXPECT_EQ(list().focusedIndexPath(), (IndexPath{0, 2}));
}

TEST_F(WordbookControllerTest, TheKeyboardReachesEveryWordAndSpeakerAndEnterOpensTheWord) {
    show();
    // Only the cycle's members and order matter, so the list is rotated until it comes first;
    // index 1 to 4 are then the speakers of cards 0 to 3.
    EXPECT_TRUE(everyControlReachable(window.get()));
    const KeyboardReach reach(window.get());
    // The walk starts wherever the focus is; the cycle is what counts.
    QList<QPointer<QWidget>> cycle = reach.reached();
    ASSERT_EQ(cycle.size(), 5) << "the list, then the four speakers";
    ASSERT_TRUE(cycle.contains(&list()));
    while (cycle.first() != &list())
        cycle.append(cycle.takeFirst());
    EXPECT_EQ(cycle.at(2), card(1).speakButton()) << "speakers in the order of their words";
    // The speaker's name quotes its word, and its tooltip carries the general label.
    EXPECT_EQ(cycle.at(2)->accessibleName(), "播放“カメラ”的读音");
    EXPECT_EQ(cycle.at(2)->toolTip(), "播放读音");
    EXPECT_EQ(cycle.at(4), card(3).speakButton());

    list().setFocus();
    // From card 0, Down moves the focus to card 1 (カメラ, id 4), and Return opens that word.
    list().setFocusedIndexPath(IndexPath{0, 0});
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Return);
    settle();
    auto* page = presentedPage<MemoWordImpressionWithoutSceneViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->question()->data<KanaWord>()->id, 4);
}

TEST_F(WordbookControllerTest, AnEmptyBookHasNoCards) {
    // Clearing all progress before show() leaves nothing learned, so the list has zero items
    // rather than failing to build.
    ASSERT_TRUE(store().resetAllProgress());
    show();
    EXPECT_EQ(list().numberOfItems(0), 0);
}

TEST_F(WordbookControllerTest, TheListIsReadOnceAndAResizeKeepsIt) {
    show();
    // Learns word 6 after the list was read; neither this nor the resize to 1920×1080 reloads the
    // list, so it still holds 4 cards, each as wide as the wider viewport.
    learnWords({2 * 3});
    window->resize(1920, 1080);
    EXPECT_EQ(list().numberOfItems(0), 4);
    EXPECT_GE(list().frameForItem({0, 0}).width(), list().viewport()->width() - 1);
}

}  // namespace
