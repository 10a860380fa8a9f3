/*
 * Builds small KanaData, KanaWord and Question values for session tests. Each question builder
 * fixes the correct answer, the fake answers, the source and target languages and the category, so
 * a test only chooses index and data. PrintTo names a MemoMode in gtest output.
 */
#include "PracticeTestQuestions.h"

namespace PracticeTestQuestions {

KanaData kana(int index, const QString& romaji, const QString& hiragana, const QString& katakana, const QString& row,
              const QString& section) {
    KanaData kana;
    kana.index = index;
    kana.romaji = romaji;
    kana.hiragana = hiragana;
    kana.katakana = katakana;
    kana.row = row;
    kana.section = section;
    // Every kana built here has type "kana".
    kana.type = QStringLiteral("kana");
    return kana;
}

KanaWord word(int id, std::optional<int> kanaID, bool hasScene) {
    KanaWord word;
    word.id = id;
    // Every word has the same kana; only id, kanaID and hasScene differ between words.
    word.hiragana = QStringLiteral("あい");
    word.romaji = QStringLiteral("ai");
    word.kanaID = kanaID;
    word.hasScene = hasScene;
    return word;
}

Question kanaChoice(const QString& index, const KanaData& kana, LangKind target) {
    // The answer is the kana's hiragana with a single fake "x"; the prompt is in romaji.
    return Question(index, Answer(kana.hiragana, std::nullopt, AnswerType::text), QuestionType::choice,
                    {Answer(QStringLiteral("x"), std::nullopt, AnswerType::text)}, kana, LangKind::romaji, target,
                    QuestionCategory::kana);
}

Question wordChoice(const QString& index, const KanaWord& word, LangKind target) {
    // No fake answers are given, unlike kanaChoice.
    return Question(index, Answer(word.hiragana, std::nullopt, AnswerType::text), QuestionType::choice, {}, word,
                    LangKind::romaji, target, QuestionCategory::word);
}

Question impression(const QString& index, QuestionCategory category, std::optional<QuestionData> data) {
    // An impression has no answer, and its data may be empty.
    return Question(index, std::nullopt, QuestionType::impression, {}, std::move(data), LangKind::romaji,
                    LangKind::hiragana, category);
}

Question introChoice(const QString& index, const QString& prompt, const QString& answer) {
    // Prompts in English and expects phonetic symbols, with one fake "x".
    return Question(index, Answer(answer, std::nullopt, AnswerType::text), QuestionType::choice,
                    {Answer(QStringLiteral("x"), std::nullopt, AnswerType::text)}, QuestionData(prompt),
                    LangKind::english, LangKind::phonetic_symbol, QuestionCategory::intro);
}

Question introCard(const QString& index) {
    // An intro card has no answer; its data is the fixed text "intro", in Chinese on both sides.
    return Question(index, std::nullopt, QuestionType::intro, {}, QuestionData(QStringLiteral("intro")),
                    LangKind::chinese, LangKind::chinese, QuestionCategory::intro);
}

Question spell(const QString& index, QuestionCategory category, std::optional<QuestionData> data) {
    // The answer is always "a", prompted in hiragana for romaji, whatever data is passed.
    return Question(index, Answer(QStringLiteral("a"), std::nullopt, AnswerType::text), QuestionType::spell, {},
                    std::move(data), LangKind::hiragana, LangKind::romaji, category);
}

Question numberChoice(const QString& index, const NumberData& number) {
    // The answer is always いち, prompted in Chinese for hiragana.
    return Question(index, Answer(QStringLiteral("いち"), std::nullopt, AnswerType::text), QuestionType::choice, {},
                    number, LangKind::chinese, LangKind::hiragana, QuestionCategory::number);
}

}  // namespace PracticeTestQuestions

void PrintTo(MemoMode mode, std::ostream* out) {
    // Names follow the order of MemoMode's enumerators, one per value from 0 to 6.
    static const char* const names[] = {"intro", "learning", "review", "spell", "number", "calender", "practice"};
    *out << names[int(mode)];
}
