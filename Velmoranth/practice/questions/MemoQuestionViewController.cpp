#include "MemoQuestionViewController.h"

#include "MemoImpressionViewDelegate.h"
#include "QuestionDelegate.h"

#include <Scheduler.h>

MemoQuestionViewController::MemoQuestionViewController(vl::Clock& clock, QWidget* parent)
    : VLBackgroundViewController(parent), m_clock(clock) {}

void MemoQuestionViewController::setQuestion(std::optional<Question> question) {
    m_question = std::move(question);
    m_reported = false;
}

double MemoQuestionViewController::elapsedSinceBegin() const {
    return m_questionBeginTime ? m_clock.monotonicSeconds() - *m_questionBeginTime : 0.0;
}

void MemoQuestionViewController::viewDidAppear(bool animated) {
    VLBackgroundViewController::viewDidAppear(animated);
    m_questionBeginTime = m_clock.monotonicSeconds();
}

bool MemoQuestionViewController::claimReport() {
    if (m_reported || !m_question)
        return false;
    m_reported = true;
    return true;
}

bool MemoQuestionViewController::reportAnswer(AnswerStatus status, double responseTime, double delaySeconds) {
    if (!claimReport())
        return false;
    deliver(delaySeconds, [this, question = *m_question, status, responseTime] {
        if (m_delegate)
            m_delegate->didAnswer(question, status, responseTime);
    });
    return true;
}

bool MemoQuestionViewController::reportImpressionFinished(double delaySeconds) {
    if (!claimReport())
        return false;
    deliver(delaySeconds, [this, question = *m_question] {
        if (m_impressionDelegate)
            m_impressionDelegate->didFinishImpression(question);
    });
    return true;
}

void MemoQuestionViewController::continueImpression(QWidget* button) {
    if (isSinglePresetingMode()) {
        dismiss(true);
        return;
    }
    if (!impressionDelegate() || !question())
        return;
    button->setEnabled(false);
    reportImpressionFinished();
}

void MemoQuestionViewController::deliver(double delaySeconds, std::function<void()> report) {
    if (delaySeconds > 0.0)
        vl::Scheduler::main().after(delaySeconds, this, std::move(report));
    else
        report();
}
