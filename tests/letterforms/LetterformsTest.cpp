/*
 * Checks that every screen drawing Japanese text draws it in Japanese letterforms, whatever string
 * table the interface uses. Each entry in screenKinds builds one screen with the test's characters
 * fed in. It then returns the text runs that screen would draw, each with its font. The
 * parameterised fixture selects a string table before each test. The main test asks
 * letterforms::drawnOtherwise about each run and requires that at least one run holds the
 * characters. Two smaller tests check the interface's own words against the table's face and show
 * that the comparison can tell regional forms apart.
 */
#include "Letterforms.h"
#include "QtPrinters.h"

#include <AttributedLabel.h>
#include <Console.h>
#include <DateCell.h>
#include <KanaHintView.h>
#include <KanaHintWord.h>
#include <ManualScheduler.h>
#include <MemoWordImpressionWithoutSceneViewController.h>
#include <NumberTranslateCell.h>
#include <ScopedScheduler.h>
#include <Strings.h>
#include <SystemFont.h>
#include <VLSmallCalenderHintView.h>
#include <VLStyle.h>
#include <VLTodayHeaderView.h>
#include <WeekDayCell.h>
#include <WordBookCell.h>

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using letterforms::DrawnRun;

// Gives each instantiated test the string table's name as its suffix, so a failure names the table
// it ran under.
std::string tableName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

// The Japanese texts a screen kind draws, each with its font.
using JapaneseRuns = std::function<QList<DrawnRun>(const QString& japanese)>;

// Pairs a name for SCOPED_TRACE with the function that builds that screen and returns its runs.
struct ScreenKind {
    const char* name;
    JapaneseRuns runs;
};

// Captures what a label will draw: its current text and the font it will use.
DrawnRun shown(const QLabel* label) {
    return {label->text(), label->font()};
}

// A label's own text, and the test's characters in its font: for screens
// whose Japanese text is not the test's to choose.
QList<DrawnRun> shownAndInItsFont(const QLabel* label, const QString& japanese) {
    return {shown(label), {japanese, label->font()}};
}

// Keeps only labels whose whole text equals `text`, so a label showing it inside a longer string
// is not matched. If none match, the list is empty, and the main test rejects an empty list.
QList<DrawnRun> labelsShowing(const QWidget& screen, const QString& text) {
    QList<DrawnRun> runs;
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->text() == text)
            runs << shown(label);
    }
    return runs;
}

// The runs holding `text`; where the text around it takes the same font, one
// run holds both.
QList<DrawnRun> runsOf(const vl::AttributedLabel& label, const QString& text) {
    QList<DrawnRun> runs;
    // Keeps only runs containing all of `text`, so if a font boundary split the characters across
    // two runs, neither would be kept.
    for (const DrawnRun& run : letterforms::drawnRuns(*label.document())) {
        if (run.text.contains(text))
            runs << run;
    }
    return runs;
}

// Only the kanji varies, while the reading and meanings are fixed, so the Japanese under test is
// the only text the caller chooses.
KanaWord word(const QString& kanji) {
    KanaWord result;
    result.id = 1;
    result.kanji = kanji;
    result.hiragana = QStringLiteral("かく");
    result.romaji = QStringLiteral("kaku");
    result.meaning = QStringLiteral("写");
    result.meaningEN = QStringLiteral("writing");
    result.meaningTC = QStringLiteral("寫");
    return result;
}

// Both origin fields take the given text, so whichever origin a screen shows carries the test's
// characters.
KanaData kanaGrownOutOf(const QString& kanji) {
    KanaData kana;
    kana.index = 6;
    kana.romaji = QStringLiteral("ka");
    kana.hiragana = QStringLiteral("か");
    kana.katakana = QStringLiteral("カ");
    kana.row = QStringLiteral("k");
    kana.section = QStringLiteral("origin");
    kana.type = QStringLiteral("kana");
    kana.hiraganaOrigin = kanji;
    kana.katakanaOrigin = kanji;
    return kana;
}

QList<DrawnRun> wordCard(const QString& japanese) {
    WordBookCell cell;
    cell.word = word(japanese);
    cell.configure();
    // The card is searched for the word itself and for its fixed reading, so both the kanji and
    // the kana labels get checked.
    return labelsShowing(cell, japanese) + labelsShowing(cell, QStringLiteral("かく"));
}

QList<DrawnRun> impressionPage(const QString& japanese) {
    vl::ManualClock clock;
    MemoWordImpressionWithoutSceneViewController page(clock);
    page.setStyle(VLStyle::green);
    page.setQuestion(Question(QStringLiteral("q"), std::nullopt, QuestionType::impression, {},
                              QuestionData(word(japanese)), LangKind::romaji, LangKind::hiragana,
                              QuestionCategory::word));
    page.loadViewIfNeeded();
    // The main, sub and romaji labels are read only after the view has loaded with the word
    // question set.
    return {shown(page.mainTextLabel()), shown(page.subTextLabel()), shown(page.romajiLabel())};
}

QList<DrawnRun> kanaOriginOnTheImpressionPage(const QString& japanese) {
    vl::ManualClock clock;
    MemoWordImpressionWithoutSceneViewController page(clock);
    page.setStyle(VLStyle::green);
    Question card(QStringLiteral("q"), std::nullopt, QuestionType::impression, {},
                  QuestionData(kanaGrownOutOf(japanese)), LangKind::romaji, LangKind::hiragana,
                  QuestionCategory::kana);
    // With showOrigin set on a kana question, the origin text is expected inside the significance
    // label, whose runs are searched for it.
    card.showOrigin = true;
    page.setQuestion(card);
    page.loadViewIfNeeded();
    return runsOf(*page.significanceLabel(), japanese) + QList<DrawnRun>{shown(page.meaningLabel())};
}

QList<DrawnRun> todayHeader(const QString& japanese) {
    const VLTodayHeaderView header;
    return shownAndInItsFont(header.todayHintLabel(), japanese) + shownAndInItsFont(header.firstLineLabel(), japanese);
}

QList<DrawnRun> dateBadge(const QString& japanese) {
    // A fixed clock gives the badge the same date to show on every run. The scheduler scope is
    // opened before the badge is built and lasts until the runs are returned.
    vl::ManualClock clock(QDateTime(QDate(2027, 1, 1), QTime(9, 0)));
    vl::ManualScheduler scheduler(&clock);
    vl::ScopedScheduler scope(scheduler);
    const VLSmallCalenderHintView badge(nullptr, clock);
    return shownAndInItsFont(badge.firstLineLabel(), japanese) + shownAndInItsFont(badge.secondLineLabel(), japanese);
}

QList<DrawnRun> weekdayCard(const QString& japanese) {
    CalenderData weekday;
    weekday.type = CalenderData::weekday;
    weekday.kanji = japanese;
    weekday.hiragana = QStringLiteral("かようび");
    weekday.romaji = QStringLiteral("kayoubi");
    WeekDayCell cell;
    cell.setWeekDay(weekday);
    return {shown(cell.nameLabel()), shown(cell.kanaLabel())};
}

QList<DrawnRun> dateCard(const QString& japanese) {
    // A fixed date, the last day of a year, gives the cell a known day and month to draw.
    vl::ManualClock clock(QDateTime(QDate(2027, 12, 31), QTime(9, 0)));
    const DateCell cell(nullptr, clock);
    return shownAndInItsFont(cell.dayKanjiLabel(), japanese) + shownAndInItsFont(cell.monthLabel(), japanese) +
           QList<DrawnRun>{shown(cell.kanaLabel())};
}

QList<DrawnRun> numberReading(const QString& japanese) {
    NumberTranslateCell cell(nullptr, vl::Console::standard());
    // Sets the field to 1234 and calls textFieldUpdate so that the kanji and kana labels are
    // filled before they are read.
    cell.numberTextField()->setText(QStringLiteral("1234"));
    cell.textFieldUpdate();
    return shownAndInItsFont(cell.numberKanjiLabel(), japanese) + QList<DrawnRun>{shown(cell.numberKanaLabel())};
}

QList<DrawnRun> hintPanel(const QString& japanese) {
    KanaHintView panel;
    panel.setKana(kanaGrownOutOf(japanese));
    // updateContent runs after setKana. The hint word's description is searched for the origin
    // run, and its text label is checked in its font.
    panel.updateContent();
    return runsOf(*panel.hiraganaHintWord()->descLabel(), japanese) +
           shownAndInItsFont(panel.hiraganaHintWord()->textLabel(), japanese);
}

// The main test checks every screen listed here under each string table, so a new screen that
// draws Japanese needs an entry here to be covered.
const ScreenKind screenKinds[] = {
    {"word card", wordCard},
    {"impression page", impressionPage},
    {"kana origin on the impression page", kanaOriginOnTheImpressionPage},
    {"Today header", todayHeader},
    {"date badge", dateBadge},
    {"weekday card", weekdayCard},
    {"date card", dateCard},
    {"number reading", numberReading},
    {"hint panel", hintPanel},
};

class LetterformsTest : public ::testing::TestWithParam<const char*> {
protected:
    // The table is chosen before each test body runs and reset in TearDown, so one test's table
    // does not carry into the next.
    void SetUp() override { vl::Strings::setTableForTesting(GetParam()); }
    void TearDown() override { vl::Strings::setTableForTesting({}); }
};

// Whatever the interface language, every screen that draws Japanese text draws
// each kanji as it is written in Japan: the glyph is that of Noto Sans CJK JP.
TEST_P(LetterformsTest, JapaneseTextIsDrawnInJapaneseLetterformsOnEveryScreen) {
    for (const ScreenKind& kind : screenKinds) {
        SCOPED_TRACE(kind.name);
        // Each screen is built afresh with letterforms::characters as its Japanese text.
        const QList<DrawnRun> runs = kind.runs(letterforms::characters);
        // ASSERT stops at the first screen that returns no runs, because an empty list would pass
        // every per-run check vacuously.
        ASSERT_FALSE(runs.isEmpty());
        bool showsTheCharacters = false;
        for (const DrawnRun& run : runs) {
            SCOPED_TRACE(run.text.toStdString());
            // One run holding the characters is enough; the other runs may hold only the screen's
            // own text.
            showsTheCharacters = showsTheCharacters || run.text.contains(letterforms::characters);
            // An empty result means no character of the run draws differently, in the run's font,
            // from the Japanese face.
            EXPECT_EQ(letterforms::drawnOtherwise(run.text, run.font, letterforms::japaneseFace), "");
        }
        EXPECT_TRUE(showsTheCharacters);
    }
}

// The program's own words keep their language's forms beside the Japanese.
TEST_P(LetterformsTest, InterfaceTextKeepsTheInterfaceLanguagesLetterforms) {
    const QString table = GetParam();
    // tc maps to the Traditional Chinese face and en to the Japanese face. Any other table, here
    // base, maps to the Simplified Chinese face.
    const QString face = table == "tc"   ? letterforms::traditionalChineseFace
                         : table == "en" ? letterforms::japaneseFace
                                         : letterforms::simplifiedChineseFace;
    const VLTodayHeaderView header;
    const QLabel* lessons = header.secondLineLabel();
    EXPECT_EQ(letterforms::drawnOtherwise(lessons->text(), lessons->font(), face), "");
    // The test's characters, drawn in the same label font, must match that table's face too.
    EXPECT_EQ(letterforms::drawnOtherwise(letterforms::characters, lessons->font(), face), "");
}

// Runs every parameterised test in this file once per table: base, en and tc.
INSTANTIATE_TEST_SUITE_P(Languages, LetterformsTest, ::testing::Values("base", "en", "tc"), tableName);

// The comparison tells the regions apart: every kanji of the test is written
// otherwise in Simplified Chinese, and the kana alike.
TEST(LetterformsReferenceTest, TheTestsKanjiDifferBetweenTheRegionsAndTheKanaDoesNot) {
    // chopped(1) drops the last character of letterforms::characters, leaving the part this test
    // treats as kanji.
    const QString kanji = letterforms::characters.chopped(1);
    QFont chinese(letterforms::simplifiedChineseFace);
    chinese.setPixelSize(30);
    // Getting the whole string back proves that each of these kanji differs in the Simplified
    // Chinese face; without that, the main test's empty results would prove nothing.
    EXPECT_EQ(letterforms::drawnOtherwise(kanji, chinese, letterforms::japaneseFace), kanji);
    // The kana か draws the same in both faces, so drawnOtherwise returns nothing for it.
    EXPECT_EQ(letterforms::drawnOtherwise(QStringLiteral("か"), chinese, letterforms::japaneseFace), "");
}

}  // namespace
