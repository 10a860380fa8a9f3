/*
 * Declares the hand-made kana, word and question builders that session tests share, plus a gtest
 * printer for MemoMode.
 */
#pragma once

#include "MemoMode.h"
#include "Question.h"

#include <QString>

#include <ostream>

// Small hand-made questions for the session tests.
namespace PracticeTestQuestions {

// Unless given, the row is "a" and the section is "origin".
KanaData kana(int index, const QString& romaji, const QString& hiragana, const QString& katakana,
              const QString& row = QStringLiteral("a"), const QString& section = QStringLiteral("origin"));
KanaWord word(int id, std::optional<int> kanaID, bool hasScene = false);

// Both choice builders target hiragana unless told otherwise.
Question kanaChoice(const QString& index, const KanaData& kana, LangKind target = LangKind::hiragana);
Question wordChoice(const QString& index, const KanaWord& word, LangKind target = LangKind::hiragana);
Question impression(const QString& index, QuestionCategory category, std::optional<QuestionData> data);
Question introChoice(const QString& index, const QString& prompt, const QString& answer);
Question introCard(const QString& index);
Question spell(const QString& index, QuestionCategory category, std::optional<QuestionData> data);
Question numberChoice(const QString& index, const NumberData& number);

}  // namespace PracticeTestQuestions

// Names a session mode in test output.
void PrintTo(MemoMode mode, std::ostream* out);
