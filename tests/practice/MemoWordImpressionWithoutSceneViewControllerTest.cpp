/*
 * Tests MemoImpressionViewModel for kana, word, number, calendar and intro questions, then how
 * MemoWordImpressionWithoutSceneViewController renders and behaves. The model fixture builds a
 * fresh model on each fill, with a picture-exists predicate that answers false only for names in
 * `missing`, and a console that records what the model prints or logs. The cursiveOrigin and
 * regularOrigin helpers build the expected run lists: an origin sentence with its kanji as a
 * Japanese run, followed by the picture runs. The screen tests present a controller in a given
 * mode, then check visibility, layout against the footer, sound, continue handling, screen-reader
 * text and wrap mode.
 */
#include "QtPrinters.h"
#include "QuestionScreensFixture.h"

#include "MemoImpressionViewModel.h"
#include "MemoWordImpressionWithoutSceneViewController.h"

#include "JapaneseFormatting.h"
#include "VLButton.h"

#include <AttributedLabel.h>
#include <Console.h>
#include <Strings.h>

#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {

using namespace ScreenTestData;

// Both share the origin kanji 加; ga is the card the "diacritic" case expects to hide the panel
// for.
const KanaData ka = kana("ka", "か", "カ", "kana", "加", "加");
const KanaData ga = kana("ga", "が", "ガ", "diacritic", "加", "加");

// Print and log land in the same list, so a test sees a message whichever channel the model uses.
class RecordingConsole : public vl::Console {
public:
    void print(const QString& line) override { lines << line; }
    void log(const QString& line) override { lines << line; }
    QStringList lines;
};

// showOrigin defaults to true, so only the "originNotShown" case turns it off.
Question card(const KanaData& shown, LangKind source, LangKind target, bool showOrigin = true) {
    Question result = question(QuestionType::impression, QuestionCategory::kana, shown, source, target);
    result.showOrigin = showOrigin;
    return result;
}

// "From the cursive form of 加「": the kanji the kana grew out of is a run of
// Japanese inside the sentence, which holds it once.
QList<EtymologyRun> originSentence(const char* scriptKey, const QString& kanji) {
    const QString sentence = vl::Strings::format("text.originated", {vl::Strings::text(scriptKey), kanji}) + "「";
    // When the kanji opens the sentence (at is 0), no empty leading plain run is added, so the
    // expected list matches a model that skips empty text.
    const qsizetype at = sentence.indexOf(kanji);
    QList<EtymologyRun> runs;
    if (at > 0)
        runs << EtymologyRun::plain(sentence.left(at));
    return runs << EtymologyRun::plain(kanji, vl::TextKind::japanese)
                << EtymologyRun::plain(sentence.mid(at + kanji.size()));
}

// Expected cursive runs: the sentence, the cursive picture of the origin kanji, "」", then the
// write-as line with the hiragana picture between "「 " and " 」". The last three runs make up that
// write-as line.
QList<EtymologyRun> cursiveOrigin(const KanaData& shown) {
    return originSentence("text.cursive_script", shown.hiraganaOrigin)
           << EtymologyRun::image("hiragana-kanji-cao/" + shown.romaji + "-kanji-cao", true, shown.hiraganaOrigin)
           << EtymologyRun::plain("」")
           << EtymologyRun::plain("\n" + vl::Strings::text("text.cursive_script_write_as") + "「 ")
           << EtymologyRun::image(shown.romaji + "-hiragana", true, shown.hiragana) << EtymologyRun::plain(" 」");
}

// The regular-script origin ends after the katakana-kanji picture and "」"; it has no write-as
// line.
QList<EtymologyRun> regularOrigin(const KanaData& shown) {
    return originSentence("text.regular_script", shown.katakanaOrigin)
           << EtymologyRun::image("katakana-kanji/" + shown.romaji + "-katakana-kanji", false, shown.katakanaOrigin)
           << EtymologyRun::plain("」");
}

class MemoImpressionViewModelTest : public QuestionScreensFixture {
protected:
    // Building the model on each call means changes to `missing` between fills take effect on the
    // next one.
    MemoImpressionContent fill(const std::optional<Question>& shown) const {
        const MemoImpressionViewModel model([this](const QString& name) { return !missing.contains(name); }, console);
        return model.fillContent(shown);
    }

    QSet<QString> missing;
    // Mutable so the const fill can pass it to the model and the lines it gathers can be read
    // afterwards.
    mutable RecordingConsole console;
};

TEST_F(MemoImpressionViewModelTest, ALearnCardShowsTheKanaWithItsCursiveOrigin) {
    const MemoImpressionContent content = fill(card(ka, LangKind::romaji, LangKind::hiragana));
    // On a romaji-to-hiragana card the romaji label is hidden and the romaji itself leads, with
    // its script title beneath and the kana as the meaning under the hiragana title.
    EXPECT_TRUE(content.romajiHidden);
    EXPECT_EQ(content.mainText, "ka");
    EXPECT_EQ(content.subText, LangKind(LangKind::romaji).title());
    EXPECT_EQ(content.subTextKind, vl::TextKind::interface);
    EXPECT_EQ(content.meaningTitle, LangKind(LangKind::hiragana).title());
    EXPECT_EQ(content.meaning, "か");
    EXPECT_EQ(content.meaningKind, vl::TextKind::japanese);
    EXPECT_FALSE(content.significanceHidden);
    EXPECT_EQ(content.significance, cursiveOrigin(ka));
}

TEST_F(MemoImpressionViewModelTest, TheWriteAsLineNeedsTheKanasOwnPicture) {
    missing = {"ka-hiragana"};
    const MemoImpressionContent content = fill(card(ka, LangKind::romaji, LangKind::hiragana));
    const QList<EtymologyRun> withoutWriteAs = cursiveOrigin(ka);
    // Without the kana's own picture, the last three runs (the whole write-as line) drop out and
    // the rest stays as is.
    EXPECT_EQ(content.significance, withoutWriteAs.mid(0, withoutWriteAs.size() - 3));
}

// Each case names one reason the etymology panel must be hidden.
struct HiddenOrigin {
    const char* name;
    KanaData kana;
    bool showOrigin;
    QStringList missing;
    LangKind source;
    LangKind target;
};

// Prints only the case name, so gtest failure messages stay readable.
void PrintTo(const HiddenOrigin& value, std::ostream* out) {
    *out << value.name;
}

class HiddenOriginTest : public MemoImpressionViewModelTest, public ::testing::WithParamInterface<HiddenOrigin> {};

TEST_P(HiddenOriginTest, HidesTheEtymologyPanel) {
    const HiddenOrigin& origin = GetParam();
    // The list form keeps the brace-initialised cases short; the fixture wants a set.
    missing = QSet<QString>(origin.missing.begin(), origin.missing.end());
    const MemoImpressionContent content = fill(card(origin.kana, origin.source, origin.target, origin.showOrigin));
    EXPECT_TRUE(content.significanceHidden);
}

// Four cases: a diacritic kana, origin switched off, the katakana origin picture missing, and a
// card with no kana on either side.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenOriginTest,
    ::testing::Values(HiddenOrigin{"diacritic", ga, true, {}, LangKind::romaji, LangKind::hiragana},
                      HiddenOrigin{"originNotShown", ka, false, {}, LangKind::romaji, LangKind::katakana},
                      HiddenOrigin{"pictureMissing", ka, true, {"katakana-kanji/ka-katakana-kanji"}, LangKind::romaji,
                                   LangKind::katakana},
                      HiddenOrigin{"noKanaSide", ka, true, {}, LangKind::romaji, LangKind::romaji}),
    [](const auto& info) { return std::string(info.param.name); });

// A hiragana-to-katakana card has an origin on both sides. The katakana (target) origin wins while
// its picture exists, and stays even when the cursive picture is missing. Only when the katakana
// picture is gone does the cursive origin take over, with hiragana still leading and katakana as
// the meaning.
TEST_F(MemoImpressionViewModelTest, BothSidesFillTheTargetWinsAndEitherSideIsEnough) {
    EXPECT_EQ(fill(card(ka, LangKind::hiragana, LangKind::katakana)).significance, regularOrigin(ka));

    missing = {"hiragana-kanji-cao/ka-kanji-cao"};
    MemoImpressionContent content = fill(card(ka, LangKind::hiragana, LangKind::katakana));
    EXPECT_FALSE(content.significanceHidden);
    EXPECT_EQ(content.significance, regularOrigin(ka));

    missing = {"katakana-kanji/ka-katakana-kanji"};
    content = fill(card(ka, LangKind::hiragana, LangKind::katakana));
    EXPECT_FALSE(content.significanceHidden);
    EXPECT_EQ(content.significance, cursiveOrigin(ka));
    EXPECT_EQ(content.mainText, "か");
    EXPECT_EQ(content.meaning, "カ");
}

// Expected lead text and the line beneath for one word case.
struct WordCase {
    const char* name;
    KanaWord word;
    QString main;
    QString sub;
    // The reading under the word, or the name of its script.
    vl::TextKind subKind = vl::TextKind::japanese;
};

void PrintTo(const WordCase& value, std::ostream* out) {
    *out << value.name;
}

class WordContentTest : public MemoImpressionViewModelTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordContentTest, ShowsTheWritingAndTheReadingThereIs) {
    const WordCase& wordCase = GetParam();
    const MemoImpressionContent content = fill(
        question(QuestionType::impression, QuestionCategory::word, wordCase.word, LangKind::romaji, LangKind::hiragana));
    // For words the romaji stays visible and the meaning is interface text with no title.
    EXPECT_EQ(content.romaji, wordCase.word.romaji);
    EXPECT_EQ(content.mainText, wordCase.main);
    EXPECT_EQ(content.subText, wordCase.sub);
    EXPECT_EQ(content.subTextKind, wordCase.subKind);
    EXPECT_EQ(content.meaning, "meaning");
    EXPECT_EQ(content.meaningKind, vl::TextKind::interface);
    EXPECT_FALSE(content.romajiHidden);
    EXPECT_FALSE(content.meaningTitle.has_value());
}

// Kanji leads with whichever kana exists, or nothing beneath it. A kana alone leads with its
// script's name beneath as interface text. A word with no writing gets an empty main text and
// "Katakana" beneath.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordContentTest,
    ::testing::Values(WordCase{"kanjiAndHiragana", word("neko", "猫", "ねこ", "ネコ", "meaning"), "猫", "ねこ"},
                      WordCase{"kanjiAndKatakana", word("pan", "麺麭", std::nullopt, "パン", "meaning"), "麺麭", "パン"},
                      WordCase{"kanjiAlone", word("x", "字", std::nullopt, std::nullopt, "meaning"), "字", ""},
                      WordCase{"hiraganaAlone", word("ne", std::nullopt, "ね", std::nullopt, "meaning"), "ね",
                               "Hiragana", vl::TextKind::interface},
                      WordCase{"katakanaAlone", word("pen", std::nullopt, std::nullopt, "ペン", "meaning"), "ペン",
                               "Katakana", vl::TextKind::interface},
                      WordCase{"noWriting", word("none", std::nullopt, std::nullopt, std::nullopt, "meaning"), "",
                               "Katakana", vl::TextKind::interface}),
    [](const auto& info) { return std::string(info.param.name); });

// With only the base note set, the panel stays hidden under the interface language in use here.
// Once the English note is set, it shows as a single plain run.
TEST_F(MemoImpressionViewModelTest, AWordNoteShowsInTheInterfaceLanguageOnly) {
    KanaWord rain = word("ame", "雨", "あめ", std::nullopt, "rain");
    rain.significance = QString("基础说明");
    Question shown = question(QuestionType::impression, QuestionCategory::word, rain, LangKind::romaji,
                              LangKind::hiragana);
    EXPECT_TRUE(fill(shown).significanceHidden);
    rain.significanceEN = QString("In compounds it often becomes same.");
    shown.questionData = rain;
    const MemoImpressionContent content = fill(shown);
    EXPECT_FALSE(content.significanceHidden);
    EXPECT_EQ(content.significance, QList<EtymologyRun>{EtymologyRun::plain("In compounds it often becomes same.")});
}

// For a number, the digits become the meaning, the spelled-out kanji leads with the hiragana
// beneath, and no panel is shown.
TEST_F(MemoImpressionViewModelTest, ANumberShowsItsDigitsReadingAndKanji) {
    NumberData twenty;
    twenty.id = 21;
    twenty.number = 20;
    twenty.hiragana = "にじゅう";
    twenty.romaji = "nijuu";
    const MemoImpressionContent content = fill(
        question(QuestionType::impression, QuestionCategory::number, twenty, LangKind::romaji, LangKind::hiragana));
    EXPECT_EQ(content.romaji, "nijuu");
    EXPECT_EQ(content.meaning, "20");
    EXPECT_EQ(content.mainText, japaneseSpellOut(20));
    EXPECT_EQ(content.subText, "にじゅう");
    EXPECT_TRUE(content.significanceHidden);
}

// traditionalName and note feed the month's traditional_name and significanceEN; the rest is what
// the content should hold.
struct CalenderCase {
    const char* name;
    std::optional<QString> traditionalName;
    std::optional<QString> note;
    QString meaning;
    vl::TextKind meaningKind;
    std::optional<QList<EtymologyRun>> significance;
};

void PrintTo(const CalenderCase& value, std::ostream* out) {
    *out << value.name;
}

class CalenderContentTest : public MemoImpressionViewModelTest,
                            public ::testing::WithParamInterface<CalenderCase> {};

TEST_P(CalenderContentTest, ShowsTheTraditionalNameAndTheNoteWhereThereAreSome) {
    const CalenderCase& calenderCase = GetParam();
    CalenderData month;
    month.type = CalenderData::month;
    month.kanji = "一月";
    month.kanji_en = "January";
    month.hiragana = "いちがつ";
    month.romaji = "ichigatsu";
    month.traditional_name = calenderCase.traditionalName;
    month.significanceEN = calenderCase.note;
    const MemoImpressionContent content = fill(
        question(QuestionType::impression, QuestionCategory::calender, month, LangKind::romaji, LangKind::hiragana));
    EXPECT_EQ(content.mainText, "一月");
    EXPECT_EQ(content.subText, "いちがつ");
    EXPECT_EQ(content.romaji, "ichigatsu");
    EXPECT_EQ(content.subTextKind, vl::TextKind::japanese);
    EXPECT_EQ(content.meaning, calenderCase.meaning);
    EXPECT_EQ(content.meaningKind, calenderCase.meaningKind);
    EXPECT_EQ(content.significanceHidden, !calenderCase.significance.has_value());
    if (calenderCase.significance) {
        EXPECT_EQ(content.significance, calenderCase.significance);
    }
}

// The month's old name is Japanese inside the note in the learner's language;
// the English name stands where the kanji do in Chinese.
const auto japanese = vl::TextKind::japanese;
const auto interface = vl::TextKind::interface;

// Both name and note give two runs: the name as Japanese, and the note as interface text with a
// leading space. The name alone gives one run. The note alone replaces the English month name as
// an interface meaning and leaves the panel hidden. With neither, the panel is hidden and
// "January" stays as the meaning.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalenderContentTest,
    ::testing::Values(CalenderCase{"both", QString("睦月"), QString("the month of harmony"), "January", japanese,
                                   QList<EtymologyRun>{EtymologyRun::plain("睦月", japanese),
                                                       EtymologyRun::plain(" the month of harmony", interface)}},
                      CalenderCase{"nameOnly", QString("睦月"), std::nullopt, "January", japanese,
                                   QList<EtymologyRun>{EtymologyRun::plain("睦月", japanese)}},
                      CalenderCase{"noteOnly", std::nullopt, QString("the month of harmony"), "the month of harmony",
                                   interface, std::nullopt},
                      CalenderCase{"neither", std::nullopt, std::nullopt, "January", japanese, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// An intro question leaves the content untouched and the panel unhidden, and logs exactly one
// line; a missing question also leaves mainText unset.
TEST_F(MemoImpressionViewModelTest, AnIntroQuestionChangesNothing) {
    const MemoImpressionContent content =
        fill(question(QuestionType::impression, QuestionCategory::intro, QString("hello"), LangKind::english,
                      LangKind::chinese));
    EXPECT_FALSE(content.mainText.has_value());
    EXPECT_FALSE(content.significanceHidden);
    EXPECT_EQ(console.lines, QStringList{"no need for intro"});
    EXPECT_FALSE(fill(std::nullopt).mainText.has_value());
}

class MemoWordImpressionWithoutSceneViewControllerTest : public QuestionScreensFixture {
protected:
    // The mode is set before presenting, so the screen is filled and shown in that mode.
    std::unique_ptr<MemoWordImpressionWithoutSceneViewController> show(const Question& shown,
                                                                        MemoMode mode = MemoMode::learning) {
        auto screen = std::make_unique<MemoWordImpressionWithoutSceneViewController>(clock);
        screen->setMode(mode);
        return present(std::move(screen), VLStyle::green, shown);
    }
};

// In review, a katakana card shows the origin view, its text opens with the regular-script
// sentence, and the katakana is the meaning with the romaji label hidden.
TEST_F(MemoWordImpressionWithoutSceneViewControllerTest, AKatakanaCardInReviewFindsItsOriginPicture) {
    auto screen = show(card(ka, LangKind::romaji, LangKind::katakana), MemoMode::review);
    EXPECT_FALSE(screen->originView()->isHidden());
    EXPECT_TRUE(screen->significanceLabel()->plainText().startsWith(
        vl::Strings::format("text.originated", {vl::Strings::text("text.regular_script"), "加"})));
    EXPECT_TRUE(screen->romajiLabel()->isHidden());
    EXPECT_EQ(screen->meaningLabel()->text(), "カ");
}

TEST_F(MemoWordImpressionWithoutSceneViewControllerTest, TheOriginTextCarriesBothPicturesInline) {
    auto screen = show(card(ka, LangKind::romaji, LangKind::hiragana));
    const QString text = screen->significanceLabel()->plainText();
    // One object-replacement character stands for each inline picture: the cursive kanji and the
    // hiragana.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 2);
    EXPECT_TRUE(text.contains(vl::Strings::text("text.cursive_script_write_as")));
    EXPECT_GT(screen->significanceLabel()->height(), 30);
    // The two kind views and the origin view all end above the footer's top edge.
    for (QWidget* part : {screen->sourceKindView(), screen->targetKindView(), screen->originView()})
        EXPECT_LT(part->mapTo(screen.get(), part->rect().bottomLeft()).y(), screen->footerView()->y());

    // A screen reader reads each picture as the character it shows.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(screen->significanceLabel());
    const QString read = spoken->text(QAccessible::Name);
    EXPECT_FALSE(read.contains(QChar::ObjectReplacementCharacter)) << read.toStdString();
    // The first replacement character becomes the origin kanji and the remaining one the hiragana,
    // in the order the image runs appear.
    EXPECT_EQ(read, QString(text).replace(text.indexOf(QChar::ObjectReplacementCharacter), 1, ka.hiraganaOrigin)
                        .replace(QChar::ObjectReplacementCharacter, ka.hiragana));
    ASSERT_NE(spoken->textInterface(), nullptr);
    // The text interface must hand out the same picture-free text as the accessible name.
    EXPECT_EQ(spoken->textInterface()->text(0, spoken->textInterface()->characterCount()), read);
}

// Appearing plays the kana's sound once. A click and a direct continueAction together still report
// one impression, and the button is disabled afterwards.
TEST_F(MemoWordImpressionWithoutSceneViewControllerTest, SpeaksOnAppearingAndContinueReportsOnce) {
    auto screen = show(card(ka, LangKind::romaji, LangKind::hiragana));
    EXPECT_EQ(played, QStringList{soundFile("ka.mp3")});
    EXPECT_EQ(screen->continueButton()->text(), vl::Strings::text("title.next"));
    QTest::mouseClick(screen->continueButton(), Qt::LeftButton);
    screen->continueAction();
    advance(1.0);
    EXPECT_EQ(delegate.impressions.size(), 1);
    EXPECT_FALSE(screen->continueButton()->isEnabled());
}

// In single-presenting mode, continue closes without reporting any impression to the delegate.
TEST_F(MemoWordImpressionWithoutSceneViewControllerTest, OnItsOwnContinueOnlyCloses) {
    auto screen = show(card(ka, LangKind::romaji, LangKind::hiragana));
    screen->setSinglePresetingMode(true);
    screen->continueAction();
    advance(1.0);
    EXPECT_TRUE(delegate.impressions.isEmpty());
}

// The English table wraps the origin text at word boundaries; after switching to the "base" table,
// a newly shown screen uses another wrap mode.
TEST_F(MemoWordImpressionWithoutSceneViewControllerTest, EnglishOriginTextWrapsByWords) {
    auto screen = show(card(ka, LangKind::romaji, LangKind::hiragana));
    EXPECT_EQ(screen->significanceLabel()->document()->defaultTextOption().wrapMode(), QTextOption::WordWrap);
    vl::Strings::setTableForTesting("base");
    auto chinese = show(card(ka, LangKind::romaji, LangKind::hiragana));
    EXPECT_NE(chinese->significanceLabel()->document()->defaultTextOption().wrapMode(), QTextOption::WordWrap);
}

}  // namespace
