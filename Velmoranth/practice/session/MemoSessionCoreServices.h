#pragma once

#include "MemoSessionServices.h"

#include <ProgressNotice.h>
#include <QuestionSets.h>

class KanaBrain;
class VLDataManager;

// The learning core as the program's sessions use it: the shared content
// reader and progress store, and the question sets built on them.
class MemoSessionCoreServices : public MemoSessionServices {
public:
    explicit MemoSessionCoreServices(KanaBrain& brain, VLDataManager& store);

    // Made on first use over the shared reader and store, and made again
    // over the ones shared then whenever they change.
    static MemoSessionCoreServices& shared();

    QList<Question> makeLessonQuestions(const QList<KanaData>& kanas, LangKind kind) override;
    QList<Question> makeReviewQuestions(const QList<KanaStatus>& records) override;
    QList<Question> makeSpellTrainingQuestions() override;
    QList<Question> makeNumberQuestions() override;
    QList<Question> makeCalenderQuestions() override;
    QList<Question> makeBaselineRound() override;

    bool recordTraining(const Question& question, AnswerStatus status, double responseTime) override;
    std::optional<QString> takeProgressNotice() override;
    const QList<KanaData>& allKanaData() override;

    void syncLearningWordsToWidget() override;
    void recordProcessCompletion() override;

private:
    KanaBrain& m_brain;
    VLDataManager& m_store;
    QuestionSets m_sets;
    // The store's condition last told; told again once it changes.
    std::optional<ProgressNotice> m_toldNotice;
};
