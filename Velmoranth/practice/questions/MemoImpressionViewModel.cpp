/*
 * Turns a question into MemoImpressionContent by its category. A kana card shows its source and
 * target scripts with the kanji each grew out of. A word shows its kanji or kana over a reading
 * line, a number its Japanese spelling, and a calendar item its kanji and traditional name. Origin
 * text is built as runs of interface text, Japanese text and pictures, and only for pictures that
 * the injected imageExists check finds. Fields a category leaves unset stay none.
 */
#include "MemoImpressionViewModel.h"

#include "JapaneseFormatting.h"

#include <Strings.h>

namespace {

// A word with kanji shows the kanji over its hiragana, or over its katakana when it has no
// hiragana. Without kanji, the kana itself is the main text and the line below names its script in
// interface letters.
void fillWord(const KanaWord& word, MemoImpressionContent& content) {
    content.romaji = word.romaji;
    content.meaning = word.localizedMeaning();
    if (word.kanji) {
        content.mainText = *word.kanji;
        content.subText = word.hiragana ? *word.hiragana : word.katakana.value_or(QString());
    } else if (word.hiragana) {
        content.mainText = *word.hiragana;
        content.subText = vl::Strings::text("title.hiragana");
        content.subTextKind = vl::TextKind::interface;
    } else {
        content.mainText = word.katakana.value_or(QString());
        content.subText = vl::Strings::text("title.katakana");
        content.subTextKind = vl::TextKind::interface;
    }
    // A word's significance becomes one plain run; without one, the panel is hidden.
    if (const auto significance = word.localizedSignificance())
        content.significance = QList<EtymologyRun>{EtymologyRun::plain(*significance)};
    else
        content.significanceHidden = true;
}

void fillNumber(const NumberData& number, MemoImpressionContent& content) {
    content.romaji = number.romaji;
    // The meaning is the digits, so 15 gives "15", while the main text spells the number out in
    // Japanese.
    content.meaning = QString::number(number.number);
    content.mainText = japaneseSpellOut(number.number);
    content.subText = number.hiragana;
    content.significanceHidden = true;
}

void fillCalender(const CalenderData& calender, MemoImpressionContent& content) {
    content.romaji = calender.romaji;
    // The day's or month's name in kanji, or in English where the interface
    // is English, whose Latin letters every face draws alike.
    content.meaning = calender.localizedKanji();
    content.meaningKind = vl::TextKind::japanese;
    content.mainText = calender.kanji;
    content.subText = calender.hiragana;
    const auto note = calender.localizedSignificance();
    // With a traditional name, the panel shows it in Japanese, then the note after a space.
    // Without one, a note replaces the kanji meaning in interface letters, and the panel is
    // hidden.
    if (calender.traditional_name) {
        QList<EtymologyRun> runs{EtymologyRun::plain(*calender.traditional_name, vl::TextKind::japanese)};
        if (note)
            runs << EtymologyRun::plain(" " + *note);
        content.significance = runs;
    } else {
        if (note) {
            content.meaning = *note;
            content.meaningKind = vl::TextKind::interface;
        }
        content.significanceHidden = true;
    }
}

// Text of one kind joins the run before it where that is text of the same kind.
void appendText(QList<EtymologyRun>& runs, const QString& text, vl::TextKind kind) {
    // Image runs are never extended, so text after a picture starts a new run.
    if (!runs.isEmpty() && runs.last().imageName.isEmpty() && runs.last().kind == kind)
        runs.last().text += text;
    else
        runs << EtymologyRun::plain(text, kind);
}

}  // namespace

MemoImpressionViewModel::MemoImpressionViewModel(ImageExists imageExists, vl::Console& console)
    : m_imageExists(std::move(imageExists)), m_console(console) {}

MemoImpressionContent MemoImpressionViewModel::fillContent(const std::optional<Question>& question) const {
    MemoImpressionContent content;
    // A missing question returns default content, as does data of the wrong type for its category.
    if (!question)
        return content;
    switch (question->category) {
    case QuestionCategory::kana:
        if (const auto* kana = question->data<KanaData>())
            fillKana(*question, *kana, content);
        break;
    case QuestionCategory::word:
        if (const auto* word = question->data<KanaWord>())
            fillWord(*word, content);
        break;
    case QuestionCategory::number:
        if (const auto* number = question->data<NumberData>())
            fillNumber(*number, content);
        break;
    case QuestionCategory::calender:
        if (const auto* calender = question->data<CalenderData>())
            fillCalender(*calender, content);
        break;
    // Intro questions have no impression page; they only log.
    case QuestionCategory::intro: m_console.print("no need for intro"); break;
    }
    return content;
}

void MemoImpressionViewModel::fillKana(const Question& question, const KanaData& kana,
                                       MemoImpressionContent& content) const {
    // The source side fills the main text and the target side the meaning, each titled by its
    // kind's name; the romaji line is hidden.
    content.romajiHidden = true;
    const auto sourceOrigin = fillKanaSide(question, kana, question.sourceKind, content.mainText);
    const auto targetOrigin = fillKanaSide(question, kana, question.targetKind, content.meaning);
    content.subText = question.sourceKind.title();
    content.subTextKind = vl::TextKind::interface;
    content.meaningKind = vl::TextKind::japanese;
    content.meaningTitle = question.targetKind.title();
    // The target side has the last word; the source side's origin stands in
    // when the target has none to show.
    content.significance = targetOrigin ? targetOrigin : sourceOrigin;
    // The panel is hidden exactly when neither side produced origin runs.
    content.significanceHidden = !content.significance;
}

std::optional<QList<EtymologyRun>> MemoImpressionViewModel::fillKanaSide(const Question& question,
                                                                         const KanaData& kana, LangKind kind,
                                                                         std::optional<QString>& text) const {
    // Writes the side's kana into `text` and returns its origin runs. Romaji has no origin,
    // hiragana takes the cursive script and katakana the regular one. Any other kind leaves `text`
    // untouched and returns none.
    switch (kind) {
    case LangKind::romaji: text = kana.romaji; return std::nullopt;
    case LangKind::hiragana:
        text = kana.hiragana;
        return fillOrigin(question, kana, hiraganaOriginImageName(kana), kana.hiraganaOrigin,
                          vl::Strings::text("text.cursive_script"));
    case LangKind::katakana:
        text = kana.katakana;
        return fillOrigin(question, kana, katakanaOriginImageName(kana), kana.katakanaOrigin,
                          vl::Strings::text("text.regular_script"));
    default: return std::nullopt;
    }
}

std::optional<QList<EtymologyRun>> MemoImpressionViewModel::fillOrigin(const Question& question,
                                                                       const KanaData& kana,
                                                                       const QString& imageName,
                                                                       const QString& origin,
                                                                       const QString& scriptName) const {
    if (!question.showOrigin || kana.type != "kana" || !m_imageExists(imageName))
        return std::nullopt;
    // The script is recognised by comparing against the same localized strings that fillKanaSide
    // passes in.
    const bool cursive = scriptName == vl::Strings::text("text.cursive_script");
    const bool regular = scriptName == vl::Strings::text("text.regular_script");
    // The kanji the kana grew out of is Japanese inside the sentence around it.
    QList<EtymologyRun> runs;
    // The localized sentence is split around its two arguments. Pieces from argument 1, the
    // origin, are Japanese and all others interface text; neighbouring pieces of one kind merge
    // into one run.
    for (const auto& piece : vl::Strings::fillPieces(vl::Strings::text("text.originated"), {scriptName, origin}))
        appendText(runs, piece.text, piece.argument == 1 ? vl::TextKind::japanese : vl::TextKind::interface);
    appendText(runs, "「", vl::TextKind::interface);
    // The picture's flag is set for every script but the regular one, and the picture carries the
    // origin kanji as its text.
    runs << EtymologyRun::image(imageName, !regular, origin) << EtymologyRun::plain("」");
    const QString ownImage = hiraganaImageName(kana);
    // Cursive origins add a second line with the kana's own picture, but only when that picture
    // exists.
    if (cursive && m_imageExists(ownImage)) {
        runs << EtymologyRun::plain("\n" + vl::Strings::text("text.cursive_script_write_as") + "「 ")
             << EtymologyRun::image(ownImage, true, kana.hiragana) << EtymologyRun::plain(" 」");
    }
    return runs;
}

QString MemoImpressionViewModel::hiraganaOriginImageName(const KanaData& kana) {
    // Picture names are keyed by romaji: "ka" gives "hiragana-kanji-cao/ka-kanji-cao".
    return "hiragana-kanji-cao/" + kana.romaji + "-kanji-cao";
}

QString MemoImpressionViewModel::katakanaOriginImageName(const KanaData& kana) {
    // For "ka" this gives "katakana-kanji/ka-katakana-kanji".
    return "katakana-kanji/" + kana.romaji + "-katakana-kanji";
}

QString MemoImpressionViewModel::hiraganaImageName(const KanaData& kana) {
    // For "ka" this gives "ka-hiragana".
    return kana.romaji + "-hiragana";
}
