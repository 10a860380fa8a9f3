/*
 * Stands in for the session services in practice tests. Each question-making call returns the list
 * the test stored in the matching field, and the lesson and review calls also note the arguments
 * they received. Answers are appended to recorded in order unless refused is set. A refusing store
 * hands out its notice only once. Sync and completion requests are logged by name in jobs.
 */
#pragma once

#include "MemoSessionServices.h"

#include <QStringList>

#include <vector>

// Question sets handed in by the test; records what the session records.
class FakeSessionServices : public MemoSessionServices {
public:
    struct Recorded {
        QString index;
        AnswerStatus status;
        double responseTime;
    };

    QList<Question> makeLessonQuestions(const QList<KanaData>& kanas, LangKind kind) override {
        lessonKanas = kanas;
        lessonKind = kind;
        return lessonQuestions;
    }
    QList<Question> makeReviewQuestions(const QList<KanaStatus>& records) override {
        reviewRecords = records.size();
        return reviewQuestions;
    }
    QList<Question> makeSpellTrainingQuestions() override { return spellQuestions; }
    QList<Question> makeNumberQuestions() override { return numberQuestions; }
    // Calendar questions are always empty.
    QList<Question> makeCalenderQuestions() override { return {}; }
    QList<Question> makeBaselineRound() override { return baselineRound; }

    bool recordTraining(const Question& question, AnswerStatus status, double responseTime) override {
        // A refused answer is neither recorded nor counted, and the caller sees false.
        if (refused)
            return false;
        recorded.push_back({question.index, status, responseTime});
        return true;
    }
    std::optional<QString> takeProgressNotice() override {
        // The notice comes only while refusing and only the first time. noticeTold stays set even
        // if refused is later cleared, so no second notice follows.
        if (!refused || noticeTold)
            return std::nullopt;
        noticeTold = true;
        return QStringLiteral("not recorded");
    }
    const QList<KanaData>& allKanaData() override { return kanas; }
    void syncLearningWordsToWidget() override { jobs << "sync"; }
    void recordProcessCompletion() override { jobs << "completion"; }

    QList<Question> lessonQuestions;
    QList<Question> reviewQuestions;
    QList<Question> spellQuestions;
    QList<Question> numberQuestions;
    QList<Question> baselineRound;
    QList<KanaData> kanas;

    QList<KanaData> lessonKanas;
    std::optional<LangKind> lessonKind;
    // Only the number of review records is kept; -1 means no review questions were asked for.
    qsizetype reviewRecords = -1;
    std::vector<Recorded> recorded;
    QStringList jobs;
    // The progress store refuses every answer, as one written by a newer program does.
    bool refused = false;
    bool noticeTold = false;
};
