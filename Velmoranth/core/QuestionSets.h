#pragma once

#include "CalenderData.h"
#include "Console.h"
#include "IdentifierSource.h"
#include "KanaBrain.h"
#include "KanaData.h"
#include "KanaStatus.h"
#include "LangKind.h"
#include "NumberData.h"
#include "Question.h"
#include "QuestionMakers.h"
#include "RandomSource.h"
#include "SelectedKana.h"

#include <QList>

// The question set of every practice mode, built from the content reader and
// the progress store. Keeps no state: every call draws its distractors and
// order afresh from the random source and gives each question a new identity.
class QuestionSets {
public:
    explicit QuestionSets(KanaBrain& brain = KanaBrain::shared(), vl::RandomSource& random = vl::RandomSource::system(),
                          vl::IdentifierSource& ids = vl::IdentifierSource::system(),
                          vl::Console& console = vl::Console::standard());

    QuestionMakers& makers() { return m_makers; }

    // A lesson: kanas two at a time, learn cards for the pair's kanas that
    // are not yet learned in `kind`, then each kana's choice question and,
    // where it has a word in that script, the word's page and choice question.
    QList<Question> makeLessonQuestions(const QList<KanaData>& kanas, LangKind kind);
    // A drill on kanas picked on the chart: like a lesson, always with learn
    // cards, and with a spelling question after each choice question.
    QList<Question> makePickedKanasQuestions(const QList<SelectedKana>& picked);
    void appendLearnCard(LangKind kind, const KanaData& kana, QList<Question>& questions);
    void appendPickedKanaLearnCard(const SelectedKana& picked, QList<Question>& questions);

    // One choice question per record, followed by a spelling question unless
    // the record is at the best skill level. Records whose kana the content
    // no longer has are skipped.
    QList<Question> makeReviewQuestions(const QList<KanaStatus>& records);
    void appendKanaReviewQuestions(const KanaStatus& record, QList<Question>& questions);
    void appendWordReviewQuestions(const KanaStatus& record, QList<Question>& questions);
    // A kana learned in both scripts is reviewed in either at random.
    LangKind reviewTargetKind(const KanaData& kana, const KanaStatus& record);

    // Sixteen number readings, from the four tiers of the number table in turn.
    QList<Question> makeNumberQuestions();
    Question makeNumberQuestion(const NumberData& row, const QList<NumberData>& tier);
    // Three days of the month, three months and three weekdays.
    QList<Question> makeCalenderQuestions();
    Question makeCalenderQuestion(const CalenderData& row, const QList<CalenderData>& rowsOfType);
    // Up to ten spelling questions on the weak words, shuffled.
    QList<Question> makeSpellTrainingQuestions();
    void appendKanaSpellQuestion(const KanaData& kana, const KanaStatus& record, QList<Question>& questions);
    void appendWordSpellQuestion(const KanaData& kana, const KanaStatus& record, QList<Question>& questions);

    static constexpr qsizetype spellTrainingLimit = 10;
    static constexpr qsizetype calenderQuestionsPerType = 3;
    static constexpr qint16 bestSkillLevel = 2;

private:
    void appendKanaQuestions(const KanaData& kana, const QList<KanaData>& pool, LangKind kind, bool withSpelling,
                             QList<Question>& questions);
    bool needsLearnCard(const KanaData& kana, LangKind kind);
    std::optional<KanaWord> firstWord(const KanaData& kana, LangKind kind);
    template <typename Row, typename Key, typename Text>
    Question readingChoice(const Row& row, const QList<Row>& rows, Key key, Text text, QuestionCategory category);

    KanaBrain& m_brain;
    vl::RandomSource& m_random;
    vl::IdentifierSource& m_ids;
    vl::Console& m_console;
    QuestionMakers m_makers;
};
