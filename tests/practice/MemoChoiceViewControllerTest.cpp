/*
 * Exercises the multiple-choice question screen, its view model's judging and selection, and the
 * capsule layout of its cells. Screen tests build a kana or word question, present it through the
 * fixture with a shared clock and a seeded random, then click cells found by their answer text.
 * The fixture also records the sounds played and the answers the delegate receives. Options are
 * shuffled, so cells are always looked up by text through indexOf rather than by position. The
 * last tests call MemoChoiceViewModel and MemoLayout directly and check worked numbers.
 */
#include "QtPrinters.h"
#include "QuestionScreensFixture.h"

#include "MemoCell.h"
#include "MemoChoiceViewController.h"
#include "MemoChoiceViewModel.h"
#include "MemoLayout.h"

#include "FadeIn.h"
#include "IconButton.h"
#include "InputLock.h"

#include <QLabel>
#include <QTest>

namespace {

using namespace ScreenTestData;

// Prompt "ka" in romaji, target hiragana, right answer か and three wrong options, so the screen
// shows four cells.
Question kanaChoice() {
    const KanaData ka = kana("ka", "か", "カ");
    return question(QuestionType::choice, QuestionCategory::kana, ka, LangKind::romaji, LangKind::hiragana,
                    text("か"), {text("き"), text("く"), text("け")});
}

// The right answer is かさ, and the word carries the meaning "umbrella" that the hint label shows
// once the question is answered.
Question wordChoice() {
    const KanaWord kasa = word("kasa", "傘", "かさ", std::nullopt, "umbrella");
    return question(QuestionType::choice, QuestionCategory::word, kasa, LangKind::romaji, LangKind::hiragana,
                    text("かさ"), {text("かき"), text("いす"), text("うし")});
}

class MemoChoiceViewControllerTest : public QuestionScreensFixture {
protected:
    // The screen shares the fixture's clock and this fixture's seeded random. The theme defaults
    // to green, which the colour assertions below compare against.
    std::unique_ptr<MemoChoiceViewController> show(const Question& shown, VLStyle theme = VLStyle::green) {
        return present(std::make_unique<MemoChoiceViewController>(clock, random), theme, shown);
    }

    // Linear search over the screen's answers by text, returning -1 when no answer has that text.
    // Callers pass only texts the question holds.
    static int indexOf(const MemoChoiceViewController& screen, const QString& option) {
        const QList<Answer>& answers = screen.answers();
        for (int i = 0; i < answers.size(); ++i) {
            if (answers[i].text == option)
                return i;
        }
        return -1;
    }

    // Clicks the cell at the same index as the matching answer, so this relies on cells() and
    // answers() sharing one order.
    static void tap(MemoChoiceViewController& screen, const QString& option) {
        QTest::mouseClick(screen.cells().at(indexOf(screen, option)), Qt::LeftButton);
    }

    // A fixed seed makes the option shuffle the same on every run.
    vl::SeededRandom random{7};
};

// One parameter row: the option to tap, the status its cell must take and the sound file that must
// play.
struct ChoicePath {
    const char* name;
    QString option;
    AnswerStatus status;
    QString sound;
};

// Lets gtest print a row by its name in test output.
void PrintTo(const ChoicePath& value, std::ostream* out) {
    *out << value.name;
}

class ChoicePathTest : public MemoChoiceViewControllerTest, public ::testing::WithParamInterface<ChoicePath> {};

// Timeline: the screen appears, 2.5 s pass and an option is tapped. The cell colours and the sound
// play at once, but the report waits 0.5 s. The answer's `at` of 3.0 is the 2.5 s wait plus the
// 0.5 s delay, so the 5.0 s the clock ran before the screen appeared does not count.
TEST_P(ChoicePathTest, FirstTapColoursSoundsLocksAndReportsHalfASecondLater) {
    const ChoicePath& path = GetParam();
    const Question shown = kanaChoice();
    clock.advance(5.0);
    auto screen = show(shown);
    // Drops the sound played on appearing, so only the answer's sound is compared below.
    played.clear();
    advance(2.5);

    tap(*screen, path.option);
    MemoCell* cell = screen->cells().at(indexOf(*screen, path.option));
    const VLStylePalette palette = VLStyle(VLStyle::green).palette();
    const bool right = path.status == AnswerStatus::right;
    EXPECT_EQ(cell->answerStatus(), path.status);
    EXPECT_EQ(cell->faceLayer().backgroundColor, right ? palette.accentColor : palette.subtleColor);
    EXPECT_EQ(cell->faceLayer().borderColor, right ? palette.accentColor : palette.subtleColor);
    EXPECT_EQ(cell->memoLabel()->palette().color(QPalette::WindowText),
              right ? palette.accentTextColor : palette.textColor);
    EXPECT_EQ(played, QStringList{soundFile(path.sound)});

    // 0.49 s after the tap nothing has been reported yet. The tap on く in this window must be
    // ignored, because the screen locks after its first answer.
    advance(0.49);
    EXPECT_TRUE(delegate.answers.empty());
    tap(*screen, "く");
    advance(0.01);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].index, shown.index);
    EXPECT_EQ(delegate.answers[0].status, path.status);
    EXPECT_DOUBLE_EQ(delegate.answers[0].responseTime, 2.5);
    EXPECT_DOUBLE_EQ(delegate.answers[0].at, 3.0);

    // Two more seconds give no second report and no second sound, and く stays unanswered, which
    // shows that the lock held.
    advance(2.0);
    EXPECT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(played.size(), 1);
    EXPECT_EQ(screen->cells().at(indexOf(*screen, "く"))->answerStatus(), AnswerStatus::none);
}

// A right row and a wrong row. The lambda names each generated test after the row's name field.
INSTANTIATE_TEST_SUITE_P(Paths, ChoicePathTest,
                         ::testing::Values(ChoicePath{"right", "か", AnswerStatus::right, "Success5.caf"},
                                           ChoicePath{"wrong", "き", AnswerStatus::wrong, "Error1.caf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Options are sorted before comparing because the screen shuffles them. ka.mp3 plays once on
// appearing and again on each speaker click.
TEST_F(MemoChoiceViewControllerTest, ShowsPromptKindAndEveryOptionOnceAndPlaysTheSoundOnAppearing) {
    auto screen = show(kanaChoice());
    EXPECT_EQ(screen->romajiLabel()->text(), "ka");
    EXPECT_EQ(screen->romajiSubsLabel()->text(), LangKind(LangKind::romaji).title());
    QStringList options;
    for (const MemoCell* cell : screen->cells())
        options << cell->memoLabel()->text();
    options.sort();
    EXPECT_EQ(options, (QStringList{"か", "き", "く", "け"}));
    EXPECT_EQ(played, QStringList{soundFile("ka.mp3")});
    EXPECT_FALSE(screen->speakerButton()->isHidden());
    QTest::mouseClick(screen->speakerButton(), Qt::LeftButton);
    EXPECT_EQ(played.size(), 2);
}

// The hint starts fully transparent. After any answer, even the wrong いす, it holds the word's
// meaning and ends above the bottom of the prompt label. A kana question has no meaning, so its
// hint stays empty.
TEST_F(MemoChoiceViewControllerTest, AWordRevealsItsMeaningOnlyOnceAnswered) {
    auto screen = show(wordChoice());
    EXPECT_DOUBLE_EQ(opacityOf(screen->hintLabel()), 0.0);
    tap(*screen, "いす");
    EXPECT_EQ(screen->hintLabel()->text(), "umbrella");
    EXPECT_LT(screen->hintLabel()->geometry().bottom(), screen->romajiLabel()->geometry().bottom());

    auto kanaScreen = show(kanaChoice());
    tap(*kanaScreen, "か");
    EXPECT_TRUE(kanaScreen->hintLabel()->text().isEmpty());
}

// After a resize and a relayout, the wrongly answered cell keeps its subtle fill. The later tap on
// the right option is still ignored, so the one report stays wrong.
TEST_F(MemoChoiceViewControllerTest, AResizeKeepsTheAnsweredCellAndTheLock) {
    auto screen = show(kanaChoice());
    tap(*screen, "き");
    screen->resize(820, 900);
    QApplication::processEvents();
    MemoCell* cell = screen->cells().at(indexOf(*screen, "き"));
    EXPECT_EQ(cell->faceLayer().backgroundColor, VLStyle(VLStyle::green).palette().subtleColor);
    tap(*screen, "か");
    advance(1.0);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
}

// With no delegate, the cell still takes its status and input still locks, but the fixture's
// delegate receives nothing.
TEST_F(MemoChoiceViewControllerTest, WithoutADelegateTheCellStillAnswersButNothingIsReported) {
    auto screen = show(kanaChoice());
    screen->setDelegate(nullptr);
    tap(*screen, "か");
    advance(1.0);
    EXPECT_EQ(screen->cells().at(indexOf(*screen, "か"))->answerStatus(), AnswerStatus::right);
    EXPECT_TRUE(isInputLocked(screen->memoCollectionView()));
    EXPECT_TRUE(delegate.answers.empty());
}

// An intro question with English source text and a Chinese target has no sound, so the speaker is
// hidden and nothing plays on appearing.
TEST_F(MemoChoiceViewControllerTest, AQuestionWithoutSoundHidesTheSpeaker) {
    const Question intro = question(QuestionType::choice, QuestionCategory::intro, QString("apple"),
                                    LangKind::english, LangKind::chinese, text("苹果"), {text("香蕉")});
    auto screen = show(intro);
    EXPECT_TRUE(screen->speakerButton()->isHidden());
    EXPECT_EQ(screen->romajiLabel()->text(), "apple");
    EXPECT_TRUE(played.isEmpty());
}

// The bounds assume a 1000 px wide screen with 60 px margins. The long prompt must fit within 880
// px, start at x ≥ 60 and drop below a 40 px font.
TEST_F(MemoChoiceViewControllerTest, ALongPromptIsPinnedInsideTheScreenAndShrinks) {
    const Question intro = question(QuestionType::choice, QuestionCategory::intro,
                                    QString("a very long prompt that cannot fit on one line of this screen at all"),
                                    LangKind::english, LangKind::chinese, text("x"));
    auto screen = show(intro);
    EXPECT_LE(screen->romajiLabel()->width(), 1000 - 120);
    EXPECT_LT(screen->romajiLabel()->font().pixelSize(), 40);
    EXPECT_GE(screen->romajiLabel()->x(), 60);
}

// For every theme, an idle cell has the theme's border colour, no background fill and the theme's
// text colour, and the prompt label uses the same text colour.
TEST_F(MemoChoiceViewControllerTest, ThemesColourTheIdleCells) {
    for (const VLStyle theme : VLStyle::allCases()) {
        auto screen = show(kanaChoice(), theme);
        const VLStylePalette palette = theme.palette();
        const MemoCell* cell = screen->cells().first();
        EXPECT_EQ(cell->faceLayer().borderColor, palette.borderColor);
        EXPECT_FALSE(cell->faceLayer().backgroundColor.has_value());
        EXPECT_EQ(cell->memoLabel()->palette().color(QPalette::WindowText), palette.textColor);
        EXPECT_EQ(screen->romajiLabel()->palette().color(QPalette::WindowText), palette.textColor);
    }
}

// The texts are optional so that absent texts can be judged too.
struct Judgement {
    const char* name;
    std::optional<QString> option;
    std::optional<QString> right;
    AnswerStatus expected;
};

void PrintTo(const Judgement& value, std::ostream* out) {
    *out << value.name;
}

class MemoChoiceJudgeTest : public ::testing::TestWithParam<Judgement> {};

// Both answers share the same alternative and type, so only the text differs between the cases.
TEST_P(MemoChoiceJudgeTest, ComparesTheTextsOnly) {
    const Judgement& judgement = GetParam();
    const Answer option(judgement.option, QString("alternative"), AnswerType::text);
    const Answer right(judgement.right, QString("alternative"), AnswerType::text);
    EXPECT_EQ(MemoChoiceViewModel::judge(option, right), judgement.expected);
}

// が (precomposed) against か followed by the combining voiced mark U+3099 counts as right, so texts
// are compared by canonical equivalence. Two absent texts, two empty texts, or an absent option
// are all judged wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoChoiceJudgeTest,
    ::testing::Values(Judgement{"same", QString("か"), QString("か"), AnswerStatus::right},
                      Judgement{"other", QString("き"), QString("か"), AnswerStatus::wrong},
                      Judgement{"canonicallyEqual", QString("が"), QString("か\u3099"), AnswerStatus::right},
                      Judgement{"bothAbsent", std::nullopt, std::nullopt, AnswerStatus::wrong},
                      Judgement{"bothEmpty", QString(""), QString(""), AnswerStatus::wrong},
                      Judgement{"optionAbsent", std::nullopt, QString("か"), AnswerStatus::wrong}),
    [](const auto& info) { return std::string(info.param.name); });

// Two options carry the right text. Each select runs on a fresh copy of the model so that one
// selection cannot lock the next. Both come back right, because selection judges by text and not
// by which option was designated.
TEST(MemoChoiceViewModelTest, TwoOptionsWithTheRightTextAreBothRight) {
    const Question shown = question(QuestionType::choice, QuestionCategory::kana, kana("ka", "か", "カ"),
                                    LangKind::romaji, LangKind::hiragana, text("か"), {text("か"), text("き")});
    vl::SeededRandom random(3);
    MemoChoiceViewModel model;
    model.updateQuestion(shown, random);
    int rights = 0;
    for (int i = 0; i < model.answers().size(); ++i) {
        MemoChoiceViewModel fresh = model;
        rights += fresh.select(i) == AnswerStatus::right;
    }
    EXPECT_EQ(rights, 2);
}

// Both a missing question and a question without an answer leave the model unfilled with no
// answers. select(0) then yields no status at all.
TEST(MemoChoiceViewModelTest, NoQuestionOrNoAnswerFillsNothing) {
    vl::SeededRandom random(1);
    MemoChoiceViewModel model;
    model.updateQuestion(std::nullopt, random);
    EXPECT_FALSE(model.isFilled());
    model.updateQuestion(question(QuestionType::choice, QuestionCategory::kana, kana("ka", "か", "カ"),
                                  LangKind::romaji, LangKind::hiragana, std::nullopt, {text("き")}),
                         random);
    EXPECT_FALSE(model.isFilled());
    EXPECT_TRUE(model.answers().isEmpty());
    EXPECT_FALSE(model.select(0).has_value());
}

// At width 1000, each capsule is 320 wide and centred at x = (1000 − 320) / 2 = 340, with a top of
// 70 and a pitch of 90 (70 height + 20 gap). Content height is 70 + 4·70 + 3·20 + 20 = 430. At
// width 300 the capsule narrows to 260 with 20 px sides.
TEST(MemoLayoutTest, CapsulesStandOneUnderTheOtherDownTheMiddle) {
    MemoLayout layout;
    layout.prepare(1000);
    const QList<QRectF> frames = layout.frames(4, 1000);
    ASSERT_EQ(frames.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frames[i], QRectF(340, 70 + i * 90, 320, 70));
    EXPECT_DOUBLE_EQ(layout.contentHeight(4, 1000), 70 + 4 * 70 + 3 * 20 + 20);

    layout.prepare(300);
    EXPECT_EQ(layout.frames(1, 300).first(), QRectF(20, 70, 260, 70));
}

}  // namespace
