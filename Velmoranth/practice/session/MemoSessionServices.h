#pragma once

#include "AnswerStatus.h"
#include "KanaData.h"
#include "KanaStatus.h"
#include "LangKind.h"
#include "Question.h"

#include <QList>
#include <QString>

#include <optional>

// What a practice session uses of the learning core: the question sets, the
// answer recording, the kana table and the two jobs that follow a session.
class MemoSessionServices {
public:
    virtual ~MemoSessionServices() = default;

    virtual QList<Question> makeLessonQuestions(const QList<KanaData>& kanas, LangKind kind) = 0;
    virtual QList<Question> makeReviewQuestions(const QList<KanaStatus>& records) = 0;
    virtual QList<Question> makeSpellTrainingQuestions() = 0;
    virtual QList<Question> makeNumberQuestions() = 0;
    virtual QList<Question> makeCalenderQuestions() = 0;
    // The introduction card followed by the baseline choice questions.
    virtual QList<Question> makeBaselineRound() = 0;

    // True once the answer is stored; false when nothing was recorded.
    virtual bool recordTraining(const Question& question, AnswerStatus status, double responseTime) = 0;
    // What the learner is to hear about the progress store (why answers
    // cannot be recorded, or that a damaged store was replaced), the first
    // time it is asked while that holds; none after that, or while answers
    // are recorded.
    virtual std::optional<QString> takeProgressNotice() = 0;
    virtual const QList<KanaData>& allKanaData() = 0;

    virtual void syncLearningWordsToWidget() = 0;
    virtual void recordProcessCompletion() = 0;
};
