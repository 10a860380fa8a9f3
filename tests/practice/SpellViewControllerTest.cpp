/*
 * Tests the spell screen that shows one kana and takes its romaji typed into a text field. Each
 * test presents the screen in the gray style through the fixture's present. It then drives the
 * field with QTest keystrokes and moves the fixture's clock with advance. Finally it reads the
 * answers the fixture's delegate received and the sounds recorded in played. The last test drives
 * SpellViewModel directly, without a screen.
 */
#include "QtPrinters.h"
#include "QuestionScreensFixture.h"

#include "SpellViewController.h"
#include "SpellViewModel.h"

#include "VLButton.h"
#include "VLTextField.h"

#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

using namespace ScreenTestData;

// The kana し is shown in hiragana and answered in romaji; the answer text carries "shi" and "si",
// and the cases below accept both.
Question kanaSpell() {
    return question(QuestionType::spell, QuestionCategory::kana, kana("shi", "し", "シ"), LangKind::hiragana,
                    LangKind::romaji, text("shi", QString("si")));
}

class SpellViewControllerTest : public QuestionScreensFixture {
protected:
    // Returns the presented screen to the test, which owns it for the test's length.
    std::unique_ptr<SpellViewController> show(const Question& shown) {
        return present(std::make_unique<SpellViewController>(clock), VLStyle::gray, shown);
    }

    // spellTextField is reached through a const_cast so the helper can take the screen by const
    // reference.
    QColor fieldTextColor(const SpellViewController& screen) {
        return const_cast<SpellViewController&>(screen).spellTextField()->palette().color(QPalette::Text);
    }
};

// One typing case: name labels the instance and the printout, keys are typed one at a time, and
// onReturn is the status expected once Return is pressed.
struct Typing {
    const char* name;
    QString keys;
    // Keystrokes typed when the answer was taken; 0: not taken while typing.
    int acceptedAt;
    AnswerStatus onReturn;
};

// gtest prints a parameter with this, so a failing case shows its name rather than its raw fields.
void PrintTo(const Typing& value, std::ostream* out) {
    *out << value.name;
}

class TypingTest : public SpellViewControllerTest, public ::testing::WithParamInterface<Typing> {};

// Trace for "si" with acceptedAt 2: after "s" (i 0, 1 < 2) no answer is expected; after "i" (i 1,
// 2 >= 2) one answer is expected.
TEST_P(TypingTest, EachKeystrokeIsCheckedAndReturnDecidesTheRest) {
    const Typing& typing = GetParam();
    auto screen = show(kanaSpell());
    for (int i = 0; i < typing.keys.size(); ++i) {
        QTest::keyClicks(screen->spellTextField(), typing.keys.mid(i, 1));
        // Each keystroke is followed by one second, so the n-th key lands n - 1 seconds after the
        // screen appeared.
        advance(1.0);
        const bool taken = typing.acceptedAt && i + 1 >= typing.acceptedAt;
        // Streaming i into the failure names the keystroke at which the count went wrong.
        ASSERT_EQ(delegate.answers.size(), taken ? 1u : 0u) << i;
    }
    // For accepted cases Return must not add a second answer; for the rest it is what decides,
    // even with nothing typed.
    QTest::keyClick(screen->spellTextField(), Qt::Key_Return);
    advance(1.0);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, typing.onReturn);
    if (typing.acceptedAt) {
        // Acceptance is timed at its keystroke: "shi" accepted at key 3 gives 3 - 1 = 2 seconds.
        EXPECT_DOUBLE_EQ(delegate.answers[0].responseTime, typing.acceptedAt - 1.0);
    }
}

// Upper case is accepted, while a leading space or one wrong letter never matches and leaves the
// decision to Return.
INSTANTIATE_TEST_SUITE_P(Inputs, TypingTest,
                         ::testing::Values(Typing{"hepburn", "shi", 3, AnswerStatus::right},
                                           Typing{"alternative", "si", 2, AnswerStatus::right},
                                           Typing{"upperCase", "SHI", 3, AnswerStatus::right},
                                           Typing{"leadingSpace", " shi", 0, AnswerStatus::wrong},
                                           Typing{"extraText", "sho", 0, AnswerStatus::wrong},
                                           Typing{"nothing", "", 0, AnswerStatus::wrong}),
                         [](const auto& info) { return std::string(info.param.name); });

// The field as drawn, with focus and nothing typed: the hint shows (a
// centred line edit would hide it), and the cursor is in the accent colour.
TEST_F(SpellViewControllerTest, TheFocusedEmptyFieldShowsItsHintAndAnAccentCursor) {
    auto screen = show(kanaSpell());
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    VLTextField* field = screen->spellTextField();
    ASSERT_TRUE(field->hasFocus());
    // Grabbing the field with and without its placeholder and restoring it afterwards makes the
    // differing pixels the hint alone.
    const QImage hinted = field->grab().toImage();
    const QString hint = field->placeholderText();
    field->setPlaceholderText(QString());
    const QImage bare = field->grab().toImage();
    field->setPlaceholderText(hint);

    int hintPixels = 0;
    int cursorPixels = 0;
    const QColor accent = VLStyle(VLStyle::gray).palette().accentColor;
    for (int y = 0; y < hinted.height(); ++y) {
        for (int x = 0; x < hinted.width(); ++x) {
            if (hinted.pixel(x, y) != bare.pixel(x, y))
                ++hintPixels;
            // The bare image has no hint, so pixels within 24 of the accent colour on every
            // channel are counted as the cursor.
            const QColor shown = bare.pixelColor(x, y);
            if (qAbs(shown.red() - accent.red()) < 24 && qAbs(shown.green() - accent.green()) < 24 &&
                qAbs(shown.blue() - accent.blue()) < 24)
                ++cursorPixels;
        }
    }
    EXPECT_GT(hintPixels, 100) << "no hint drawn";
    EXPECT_GT(cursorPixels, 10) << "no cursor in the accent colour";

    // The first keystroke brings the centred text back.
    QTest::keyClicks(field, "s");
    EXPECT_EQ(field->alignment(), Qt::AlignCenter);
}

// The two seconds before typing become the response time.
TEST_F(SpellViewControllerTest, AnAcceptedAnswerSoundsColoursAndReportsOnceAfterThreeTenths) {
    auto screen = show(kanaSpell());
    advance(2.0);
    // "si" is accepted as it is typed, so the sound and the accent colour come before Return.
    QTest::keyClicks(screen->spellTextField(), "si");
    EXPECT_EQ(played, QStringList{soundFile("Success5.caf")});
    EXPECT_EQ(fieldTextColor(*screen), VLStyle(VLStyle::gray).palette().accentColor);
    QTest::keyClick(screen->spellTextField(), Qt::Key_Return);
    // Return comes at the same instant as the acceptance; the 0.29 and 0.01 steps pin the report
    // at 0.3 seconds.
    advance(0.29);
    EXPECT_TRUE(delegate.answers.empty());
    advance(0.01);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::right);
    EXPECT_DOUBLE_EQ(delegate.answers[0].responseTime, 2.0);
    // A further second shows neither the report nor the sound repeats.
    advance(1.0);
    EXPECT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(played.size(), 1);
}

TEST_F(SpellViewControllerTest, AWrongAnswerOnReturnGreysLocksAndReportsAfterFourTenths) {
    auto screen = show(kanaSpell());
    // A wrong spelling makes no sound while typing; only Return judges it.
    QTest::keyClicks(screen->spellTextField(), "chi");
    advance(1.0);
    EXPECT_TRUE(played.isEmpty());
    QTest::keyClick(screen->spellTextField(), Qt::Key_Return);
    EXPECT_EQ(played, QStringList{soundFile("Error1.caf")});
    EXPECT_EQ(fieldTextColor(*screen), VLStyle(VLStyle::gray).palette().subtleColor);
    EXPECT_TRUE(screen->spellTextField()->isReadOnly());
    advance(0.39);
    EXPECT_TRUE(delegate.answers.empty());
    advance(0.01);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
    // The response time is the second that passed before Return, not the later report.
    EXPECT_DOUBLE_EQ(delegate.answers[0].responseTime, 1.0);
}

TEST_F(SpellViewControllerTest, AKeystrokeIsCheckedOnTheTextItLeavesWhereverTheCursorIs) {
    auto screen = show(kanaSpell());
    VLTextField* field = screen->spellTextField();
    // Typing "i" with the cursor after "s" leaves "sih", which is not the answer although "shi"
    // was typed.
    QTest::keyClicks(field, "sh");
    field->setCursorPosition(1);
    QTest::keyClicks(field, "i");
    EXPECT_EQ(field->text(), "sih");
    advance(1.0);
    EXPECT_TRUE(delegate.answers.empty());

    // Two backspaces from the end leave "s", and "hi" then completes "shi".
    field->setCursorPosition(3);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "hi");
    advance(1.0);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::right);
}

// An extra letter and its deletion still end in exactly one right answer.
TEST_F(SpellViewControllerTest, DeletingBackToTheAnswerAcceptsIt) {
    auto screen = show(kanaSpell());
    QTest::keyClicks(screen->spellTextField(), "shix");
    QTest::keyClick(screen->spellTextField(), Qt::Key_Backspace);
    advance(1.0);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::right);
}

TEST_F(SpellViewControllerTest, ShowsTheKanaAndTheNextButtonSubmits) {
    auto screen = show(kanaSpell());
    // romajiLabel holds the kana itself, and the subtitle names its script.
    EXPECT_EQ(screen->romajiLabel()->text(), "し");
    EXPECT_EQ(screen->romajiSubsLabel()->text(), LangKind(LangKind::hiragana).title());
    EXPECT_EQ(screen->spellTextField()->placeholderText(), LangKind(LangKind::romaji).title());
    EXPECT_TRUE(played.isEmpty());
    // Continue with an empty field reports wrong after the same 0.4 seconds as Return.
    QTest::mouseClick(screen->continueButton(), Qt::LeftButton);
    advance(0.4);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
}

TEST_F(SpellViewControllerTest, WithoutADelegateNothingIsChecked) {
    auto screen = show(kanaSpell());
    // With no delegate the typed answer plays no sound and the field stays editable.
    screen->setDelegate(nullptr);
    QTest::keyClicks(screen->spellTextField(), "shi");
    EXPECT_TRUE(played.isEmpty());
    EXPECT_FALSE(screen->spellTextField()->isReadOnly());
}

// checkAnswer takes the text and whether it is final, and returns a status only for the first
// decision.
TEST(SpellViewModelTest, TheFirstDecisionIsTheOnlyOne) {
    SpellViewModel model;
    model.setAnswer(text("shi", QString("si")));
    // A partial answer that is not final gives no decision.
    EXPECT_FALSE(model.checkAnswer("sh", false).has_value());
    EXPECT_EQ(model.checkAnswer("shi", false), AnswerStatus::right);
    // Once "shi" has decided, later calls return nothing, even final ones.
    EXPECT_FALSE(model.checkAnswer("shi", true).has_value());
    EXPECT_FALSE(model.checkAnswer("x", true).has_value());

    // A model whose answer was never set decides nothing, even on a final check.
    SpellViewModel none;
    EXPECT_FALSE(none.checkAnswer("shi", true).has_value());
}

}  // namespace
