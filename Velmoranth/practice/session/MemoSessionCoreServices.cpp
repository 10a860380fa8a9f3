/*
 * Adapts the shared KanaBrain reader and the VLDataManager store to the MemoSessionServices
 * interface that the flow calls. Building questions goes to a QuestionSets over the brain,
 * recording answers and reading notices go to the store, and the last two calls reach free
 * functions of the same names. A store notice is passed on only when the store's condition
 * changes.
 */
#include "MemoSessionCoreServices.h"

#include "BaselineQuestions.h"

#include <KanaBrain.h>
#include <LearningWordsHandOff.h>
#include <ReviewPrompt.h>
#include <Strings.h>
#include <VLDataManager.h>

#include <optional>

namespace {

// Maps a store condition to its text key. unusable, and any value not listed, fall through to the
// unusable text.
QString noticeKey(ProgressNotice notice) {
    switch (notice) {
    case ProgressNotice::damagedKeptAside: return QStringLiteral("hud.progress_damaged");
    case ProgressNotice::newerFile: return QStringLiteral("hud.progress_not_recorded");
    case ProgressNotice::readOnly: return QStringLiteral("hud.progress_read_only");
    case ProgressNotice::diskFull: return QStringLiteral("hud.progress_disk_full");
    case ProgressNotice::unusable: break;
    }
    return QStringLiteral("hud.progress_unusable");
}

}  // namespace

MemoSessionCoreServices::MemoSessionCoreServices(KanaBrain& brain, VLDataManager& store)
    : m_brain(brain), m_store(store), m_sets(brain) {}

// Made again when the shared reader or store is another than before, as
// when a test hands in its own: never over one that is gone.
MemoSessionCoreServices& MemoSessionCoreServices::shared() {
    static std::optional<MemoSessionCoreServices> services;
    KanaBrain& brain = KanaBrain::shared();
    VLDataManager& store = VLDataManager::shared();
    // Rebuilds on the first call, or whenever either shared object now sits at a different address
    // from the one held.
    if (!services || &services->m_brain != &brain || &services->m_store != &store)
        services.emplace(brain, store);
    return *services;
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
    // The intro question comes first, so the baseline round opens on the intro screen.
    return QList<Question>{makeBaselineIntroQuestion()} + makeBaselineQuestions();
}

bool MemoSessionCoreServices::recordTraining(const Question& question, AnswerStatus status, double responseTime) {
    return m_store.recordTraining(question, status, responseTime);
}

// If the store reports readOnly on two calls in a row, the first call returns the read-only text
// and the second returns none. Once the store clears, the cleared state is remembered, so a later
// readOnly is told again.
std::optional<QString> MemoSessionCoreServices::takeProgressNotice() {
    const std::optional<ProgressNotice> notice = m_store.notice();
    if (notice == m_toldNotice)
        return std::nullopt;
    m_toldNotice = notice;
    // A cleared condition is stored in m_toldNotice but produces no text.
    if (!notice)
        return std::nullopt;
    return vl::Strings::text(noticeKey(*notice));
}

const QList<KanaData>& MemoSessionCoreServices::allKanaData() {
    return m_brain.allKanaData();
}

// The :: prefix calls the global function rather than this member, which would otherwise call
// itself.
void MemoSessionCoreServices::syncLearningWordsToWidget() {
    ::syncLearningWordsToWidget();
}

void MemoSessionCoreServices::recordProcessCompletion() {
    ::recordProcessCompletion();
}
