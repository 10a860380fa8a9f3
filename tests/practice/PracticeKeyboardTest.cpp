/*
 * Drives practice sessions by keyboard alone and checks what screen readers are told. The fixture
 * opens a practice session on a given question list and activates it. Tests then click keys on
 * whatever widget has focus and move the manual scheduler on by each screen's report delay so the
 * next screen is pushed. They check where focus starts, and use KeyboardReach for what Tab
 * reaches. They also check accessible names, descriptions and values, and which closing jobs the
 * session ran.
 */
#include "QtPrinters.h"
#include "SessionScreensFixture.h"

#include "IconButton.h"
#include "MemoCell.h"
#include "MemoChoiceViewController.h"
#include "MemoIntroViewController.h"
#include "MemoSummeryViewController.h"
#include "MemoWordImpressionWithoutSceneViewController.h"
#include "PracticeTestQuestions.h"
#include "SpellKanaCell.h"
#include "SpellViewController.h"
#include "SpellWithoutSceneViewController.h"
#include "SummeryFooterView.h"

#include <ImageButton.h>
#include <KeyboardReach.h>
#include <VLButton.h>
#include <VLProgressView.h>
#include <VLTextField.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>

namespace {

using namespace ScreenTestData;
using namespace SessionQuestions;

// A word-spelling question with no answer given, which opens the tile screen (spellWithoutScene
// for a word).
Question nekoTiles() {
    return question(QuestionType::spell, QuestionCategory::word, word("neko", "猫", "ねこ", std::nullopt, "cat"),
                    LangKind::romaji, LangKind::hiragana);
}

QString description(QWidget* widget) {
    // Reads the accessible Description, where the screens put their verdict in words.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

class PracticeKeyboardTest : public SessionScreensFixture {
protected:
    MemoQuestionViewController* openOn(const QList<Question>& questions) {
        // Must be set before open(), which builds the session from these questions.
        practiceQuestions = questions;
        open(MemoMode::practice);
        activate();
        // The screen on top of the session, as a question screen.
        return top<MemoQuestionViewController>();
    }
    // Presses `key` where focus is, as the keyboard would.
    static void press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        // A fatal failure here returns only from press; the calling test carries on.
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }
};

// One parameter of EveryScreenTest: a printable name, a question builder and a way to find the
// expected first focus on the built screen.
struct ScreenCase {
    const char* name;
    std::function<Question()> question;
    // The control that has focus when the screen has appeared.
    std::function<QWidget*(vl::Screen*)> firstFocus;
};

// Lets gtest print the parameter by its name.
void PrintTo(const ScreenCase& value, std::ostream* out) {
    *out << value.name;
}

class EveryScreenTest : public PracticeKeyboardTest, public ::testing::WithParamInterface<ScreenCase> {};

// Each question screen, under the session's close button, title and progress
// line, opens with focus on its main control, and Tab reaches every control
// there is to use, each named and showing its focus.
TEST_P(EveryScreenTest, FocusStartsOnTheMainControlAndTabReachesEveryNamedControl) {
    // A second question follows so the screen under test is not the last one in the session.
    vl::Screen* screen = openOn({GetParam().question(), kaChoice()});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), GetParam().firstFocus(screen));
    // Walks the session's Tab order; faults lists controls that are unnamed or show no focus.
    const KeyboardReach reach(session);
    EXPECT_EQ(reach.faults(), QStringList());
    // The session's close button must be in the Tab order too.
    EXPECT_TRUE(reach.reached().contains(session->backButton()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreenTest,
    ::testing::Values(
        ScreenCase{"IntroCard", [] { return PracticeTestQuestions::introCard("intro"); },
                   [](vl::Screen* s) -> QWidget* { return qobject_cast<MemoIntroViewController*>(s)->nextButton(); }},
        ScreenCase{"Choice", kaChoice,
                   [](vl::Screen* s) -> QWidget* { return qobject_cast<MemoChoiceViewController*>(s)->cells()[0]; }},
        ScreenCase{"TileSpelling", nekoTiles,
                   [](vl::Screen* s) -> QWidget* {
                       return qobject_cast<SpellWithoutSceneViewController*>(s)->cells()[0];
                   }},
        ScreenCase{"TypedSpelling", shiTyped,
                   [](vl::Screen* s) -> QWidget* { return qobject_cast<SpellViewController*>(s)->spellTextField(); }},
        ScreenCase{"KanaCard", kaCard,
                   [](vl::Screen* s) -> QWidget* {
                       return qobject_cast<MemoWordImpressionWithoutSceneViewController*>(s)->continueButton();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Next disables itself once pressed; Space, pressed again at once, must not
// land on the close button and end the session.
TEST_F(PracticeKeyboardTest, SpaceOnACardsNextGoesOnAndNeverClosesTheSession) {
    auto* card = qobject_cast<MemoWordImpressionWithoutSceneViewController*>(openOn({kaCard(), kaChoice()}));
    ASSERT_NE(card, nullptr);
    // Space presses the card's continue button, which has focus when the card appears.
    press(Qt::Key_Space);
    EXPECT_FALSE(card->continueButton()->isEnabled());
    // Focus must not fall through to the close button once continue disables itself.
    EXPECT_NE(QApplication::focusWidget(), session->backButton());
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    // Still showing a screen and no closing jobs run means the extra Spaces did not close the
    // session.
    EXPECT_NE(host->presentedScreen(), nullptr);
    EXPECT_TRUE(services.jobs.isEmpty());

    auto* choice = top<MemoChoiceViewController>();
    ASSERT_NE(choice, nullptr);
    // The next screen, a choice, receives focus on its first option.
    EXPECT_EQ(QApplication::focusWidget(), choice->cells()[0]);
}

TEST_F(PracticeKeyboardTest, EscapeClosesTheSessionAndRunsItsClosingJobs) {
    openOn({kaChoice()});
    press(Qt::Key_Escape);
    // The close runs through the screen transition before the host drops the session.
    advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(host->presentedScreen(), nullptr);
    // Closing runs "sync" then "completion", in that order.
    EXPECT_EQ(services.jobs, QStringList({"sync", "completion"}));
}

// A whole session by keyboard: arrows and Space answer the choice, Space
// picks tiles and Return submits them, typing answers the kana, and Space
// confirms the summary.
TEST_F(PracticeKeyboardTest, ASessionRunsToItsEndByKeyboardAlone) {
    auto* choice = qobject_cast<MemoChoiceViewController*>(openOn({kaChoice(), nekoTiles(), shiTyped()}));
    ASSERT_NE(choice, nullptr);
    // Focus starts on option 0, so pressing Down this many times lands on the right option, e.g.
    // index 2 takes two presses.
    const int right = optionIndex(*choice, "か");
    for (int i = 0; i < right; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), choice->cells()[right]);
    press(Qt::Key_Space);
    // The next screen is pushed only after the choice's report delay has passed.
    advance(MemoChoiceViewController::reportDelay);

    auto* tiles = top<SpellWithoutSceneViewController>();
    ASSERT_NE(tiles, nullptr);
    for (const QString& character : {QString("ね"), QString("こ")}) {
        // A tile's position in answers() is taken as its index in cells().
        SpellKanaCell* tile = tiles->cells()[int(tiles->answers().indexOf(character))];
        // TabFocusReason puts focus on the tile the way Tab would, so Space reaches it.
        tile->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }
    advance(SpellWithoutSceneViewController::completedReportDelay);

    auto* typed = top<SpellViewController>();
    ASSERT_NE(typed, nullptr);
    // Typing the answer is enough; no Return is pressed before the report delay.
    QTest::keyClicks(QApplication::focusWidget(), "shi");
    advance(SpellViewController::rightReportDelay);

    auto* summary = top<MemoSummeryViewController>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), summary->footer()->confirmButton());
    // The test expects one recorded response at this point in a practice session.
    EXPECT_EQ(session->questionRespond().size(), 1);
    press(Qt::Key_Space);
    advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(host->presentedScreen(), nullptr);
}

TEST_F(PracticeKeyboardTest, TheSummaryOpensWithDoneFocusedAndEveryControlReachable) {
    auto* choice = qobject_cast<MemoChoiceViewController*>(openOn({kaChoice()}));
    // Answers through the controller rather than by keys, since only the summary is under test.
    choice->selectAnswer(optionIndex(*choice, "か"));
    advance(MemoChoiceViewController::reportDelay);
    auto* summary = top<MemoSummeryViewController>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), summary->footer()->confirmButton());
    // Every control on the summary must also pass the Tab-reach check.
    EXPECT_EQ(KeyboardReach(session).faults(), QStringList());
}

// What colour and sound tell, screen readers say in words.
TEST_F(PracticeKeyboardTest, AWrongChoiceSaysWhatTheAnswerWas) {
    auto* choice = qobject_cast<MemoChoiceViewController*>(openOn({kaChoice()}));
    const int wrong = optionIndex(*choice, "き");
    choice->selectAnswer(wrong);
    // The wrong option's description names the right kana.
    EXPECT_EQ(description(choice->cells()[wrong]), "Wrong, the answer is か");
}

TEST_F(PracticeKeyboardTest, TiledAndTypedAnswersSayTheirVerdict) {
    auto* tiles = qobject_cast<SpellWithoutSceneViewController*>(openOn({nekoTiles(), shiTyped()}));
    ASSERT_NE(tiles, nullptr);
    // Continuing with no tiles picked counts as a wrong answer, and the field names ねこ.
    tiles->continueAction();
    EXPECT_EQ(description(tiles->spellTextField()), "Wrong, the answer is ねこ");
    advance(SpellWithoutSceneViewController::continueReportDelay);

    auto* typed = top<SpellViewController>();
    ASSERT_NE(typed, nullptr);
    // "sa" followed by Return submits a wrong typed answer.
    QTest::keyClicks(typed->spellTextField(), "sa");
    QTest::keyClick(typed->spellTextField(), Qt::Key_Return);
    EXPECT_EQ(description(typed->spellTextField()), "Wrong, the answer is shi");
}

TEST_F(PracticeKeyboardTest, TheHeaderIsNamedAndTheProgressLineReportsItsValue) {
    openOn({kaChoice(), kaChoice()});
    EXPECT_EQ(session->backButton()->accessibleName(), "Close this session");
    EXPECT_EQ(session->backButton()->toolTip(), "Close this session");
    QAccessibleInterface* progress = QAccessible::queryAccessibleInterface(session->progressView());
    EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
    EXPECT_EQ(progress->text(QAccessible::Name), "Progress of this session");
    auto* choice = top<MemoChoiceViewController>();
    choice->selectAnswer(optionIndex(*choice, "か"));
    advance(MemoChoiceViewController::reportDelay);
    // Runs queued work so the progress line's update is applied before it is read.
    scheduler.runPending();
    // One of two questions answered gives 50.
    EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 50);
}

TEST_F(PracticeKeyboardTest, TheTileFieldIsALabelNamedForWhatItShows) {
    auto* tiles = qobject_cast<SpellWithoutSceneViewController*>(openOn({nekoTiles()}));
    tiles->selectTile(int(tiles->answers().indexOf("ね")));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(tiles->spellTextField());
    EXPECT_EQ(field->role(), QAccessible::StaticText);
    EXPECT_EQ(field->text(QAccessible::Name), "The kana you picked");
    EXPECT_EQ(field->text(QAccessible::Value), "ね");
    // The field shows the picked kana as a value but cannot be edited.
    EXPECT_FALSE(field->state().editable);
}

}  // namespace
