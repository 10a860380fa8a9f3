/*
 * Builds the session flow fixture: the English string table for the test's lifetime and three kana
 * for the fake services. Its helpers answer whatever question the fake view showed last, then run
 * the step the flow queued.
 */
#include "SessionFlowFixture.h"

#include <Strings.h>
#include <UserDefaults.h>
#include <UserDefaultsKeys.h>

SessionFlowFixture::SessionFlowFixture() {
    vl::Strings::setTableForTesting("en");
    // The fake services offer あ, い and う.
    services.kanas = {kanaA, kanaI, kanaU};
}

SessionFlowFixture::~SessionFlowFixture() {
    vl::Strings::setTableForTesting(QString());
}

void SessionFlowFixture::notFirstRun() {
    settings.suite().setBool(UserDefaultsKeys::firstTimeTraining, false);
}

const Question& SessionFlowFixture::top() const {
    // Finds the question whose index matches the last one the fake view recorded; throwing makes
    // the test fail loudly instead of answering another question.
    for (const Question& question : flow.questions())
        if (question.index == view.shown.last())
            return question;
    throw std::logic_error("the shown question is not in the session");
}

void SessionFlowFixture::answer(AnswerStatus status, double seconds) {
    flow.didAnswer(top(), status, seconds);
    scheduler.runPending();
}

void SessionFlowFixture::readImpression() {
    flow.didFinishImpression(top());
    scheduler.runPending();
}

std::optional<double> SessionFlowFixture::storedBaseline() const {
    return motherLanguageResponseTime();
}

bool SessionFlowFixture::firstRunFlagSet() const {
    return isFirstTimeTraining();
}

QList<Question> SessionFlowFixture::kanaChoices(int count, const KanaData& kana, LangKind target) {
    QList<Question> questions;
    // Each question gets its own id: q0, q1 and so on.
    for (int i = 0; i < count; ++i)
        questions << PracticeTestQuestions::kanaChoice(QStringLiteral("q%1").arg(i), kana, target);
    return questions;
}
