#include "MemoSessionCoreServices.h"

#include "BaselineQuestions.h"

#include <KanaBrain.h>
#include <LearningWordsHandOff.h>
#include <ReviewPrompt.h>
#include <Strings.h>
#include <VLDataManager.h>

MemoSessionCoreServices::MemoSessionCoreServices(KanaBrain& brain, VLDataManager& store)
    : m_brain(brain), m_store(store), m_sets(brain) {}

MemoSessionCoreServices& MemoSessionCoreServices::shared() {
    static MemoSessionCoreServices services(KanaBrain::shared(), VLDataManager::shared());
    return services;
}

QList<Question> MemoSessionCoreServices::makeLessonQuestions(const QList<KanaData>& kanas, LangKind kind) {
    return m_sets.makeLessonQuestions(kanas, kind);
}

QList<Question> MemoSessionCoreServices::makeReviewQuestions(const QList<KanaStatus>& records) {
    return m_sets.makeReviewQuestions(records);
}

QList<Question> MemoSessionCoreServices::makeSpellTrainingQuestions() {
    return m_sets.makeSpellTrainingQuestions();
}

QList<Question> MemoSessionCoreServices::makeNumberQuestions() {
    return m_sets.makeNumberQuestions();
}

QList<Question> MemoSessionCoreServices::makeCalenderQuestions() {
    return m_sets.makeCalenderQuestions();
}

QList<Question> MemoSessionCoreServices::makeBaselineRound() {
    return QList<Question>{makeBaselineIntroQuestion()} + makeBaselineQuestions();
}

bool MemoSessionCoreServices::recordTraining(const Question& question, AnswerStatus status, double responseTime) {
    return m_store.recordTraining(question, status, responseTime);
}

std::optional<QString> MemoSessionCoreServices::takeProgressNotice() {
    if (m_progressNoticeTold || m_store.managedContext())
        return std::nullopt;
    m_progressNoticeTold = true;
    return vl::Strings::text(QStringLiteral("hud.progress_not_recorded"));
}

const QList<KanaData>& MemoSessionCoreServices::allKanaData() {
    return m_brain.allKanaData();
}

void MemoSessionCoreServices::syncLearningWordsToWidget() {
    ::syncLearningWordsToWidget();
}

void MemoSessionCoreServices::recordProcessCompletion() {
    ::recordProcessCompletion();
}
