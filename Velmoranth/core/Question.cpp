/*
 * Works out a question's prompt text and sound file name from whichever content its variant holds.
 * `withContent` picks the content type from `category`, and the overloads of `textIn` and
 * `soundBaseName` supply the rule for each type. An intro question, or a prompt in a language
 * other than romaji or kana, reads the QString payload instead.
 */
#include "Question.h"

namespace {

std::optional<QString> textIn(LangKind kind, const KanaData& kana) {
    if (kind == LangKind::romaji)
        return kana.romaji;
    // Any kind other than romaji and hiragana reads the katakana; only the three kana kinds reach
    // here from `sourceText`.
    return kind == LangKind::hiragana ? kana.hiragana : kana.katakana;
}

std::optional<QString> textIn(LangKind kind, const KanaWord& word) {
    if (kind == LangKind::romaji)
        return word.romaji;
    return kind == LangKind::hiragana ? word.hiragana : word.katakana;
}

// Numbers and calendar rows have no katakana.
template <typename Reading>
std::optional<QString> textIn(LangKind kind, const Reading& reading) {
    // The exact overloads above win for KanaData and KanaWord, so this template serves only
    // NumberData and CalenderData rows.
    if (kind == LangKind::romaji)
        return reading.romaji;
    if (kind == LangKind::hiragana)
        return reading.hiragana;
    return std::nullopt;
}

QString soundBaseName(const KanaData& kana) {
    // A kana's sound is named by its bare romaji, e.g. "ka" gives "ka.mp3"; words, numbers and
    // calendar rows take a prefix, so their names stay apart from it.
    return kana.romaji;
}

QString soundBaseName(const KanaWord& word) {
    return "word_" + word.romaji;
}

QString soundBaseName(const NumberData& number) {
    // For example, the number 7 gives "number_7", and `soundFileName` makes that "number_7.mp3".
    return "number_" + QString::number(number.number);
}

QString soundBaseName(const CalenderData& day) {
    return "calender_" + QString::number(day.id);
}

}  // namespace

Question::Question(QString index, std::optional<Answer> answer, QuestionType type, QList<Answer> fakeAnswers,
                   std::optional<QuestionData> questionData, LangKind sourceKind, LangKind targetKind,
                   QuestionCategory category)
    : index(std::move(index)),
      answer(std::move(answer)),
      type(type),
      fakeAnswers(std::move(fakeAnswers)),
      questionData(std::move(questionData)),
      sourceKind(sourceKind),
      targetKind(targetKind),
      category(category) {}

template <typename Read>
std::optional<QString> Question::withContent(Read read) const {
    // A null pointer means the variant holds some other type than `category` names; that yields
    // none rather than a dereference.
    const auto readIf = [&read](const auto* content) { return content ? read(*content) : std::nullopt; };
    switch (category) {
    case QuestionCategory::kana: return readIf(data<KanaData>());
    case QuestionCategory::word: return readIf(data<KanaWord>());
    case QuestionCategory::number: return readIf(data<NumberData>());
    case QuestionCategory::calender: return readIf(data<CalenderData>());
    // Intro content is the QString prompt, which is read only by `sourceText`.
    case QuestionCategory::intro: break;
    }
    return std::nullopt;
}

std::optional<QString> Question::sourceText() const {
    switch (sourceKind) {
    case LangKind::romaji:
    case LangKind::hiragana:
    case LangKind::katakana:
        // The generic lambda is instantiated once per content type, so each call picks the
        // matching `textIn` overload.
        return withContent([this](const auto& content) { return textIn(sourceKind, content); });
    // A question whose source is the source language itself has no prompt text.
    case LangKind::source: return std::nullopt;
    case LangKind::chinese:
    case LangKind::pinyin:
    case LangKind::english:
    case LangKind::phonetic_symbol: break;
    }
    // Every other language reads the QString payload, so a kana question asked from Chinese or
    // English gets none.
    if (const QString* text = data<QString>())
        return *text;
    return std::nullopt;
}

std::optional<QString> Question::soundFileName() const {
    // An intro question gets no sound name, because `withContent` returns none for it.
    return withContent([](const auto& content) -> std::optional<QString> { return soundBaseName(content) + ".mp3"; });
}

vl::TextKind Question::textKind() const {
    return category == QuestionCategory::intro ? vl::TextKind::interface : vl::TextKind::japanese;
}
