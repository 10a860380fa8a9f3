/*
 * Holds the question a screen shows and sends at most one report per question to one of two
 * delegates. Both report methods go through claimReport, which sets the reported flag, and then
 * hand a closure to deliver. deliver runs the closure at once for a zero or negative delay, or
 * keeps it in m_pendingReport and schedules flushPendingReport. flushPendingReport empties that
 * slot before running it, so a scheduled call that comes after a manual flush finds nothing to
 * send.
 */
#include "MemoQuestionViewController.h"

#include "MemoImpressionViewDelegate.h"
#include "QuestionDelegate.h"

#include <Scheduler.h>
#include <Strings.h>
#include <announce.h>

#include <QKeyEvent>

MemoQuestionViewController::MemoQuestionViewController(vl::Clock& clock, QWidget* parent)
    : VLBackgroundViewController(parent), m_clock(clock) {}

void MemoQuestionViewController::setQuestion(std::optional<Question> question) {
    m_question = std::move(question);
    // Clearing the flag is what lets a replaced question be reported on; a report already waiting
    // for the old question stays pending.
    m_reported = false;
}

double MemoQuestionViewController::elapsedSinceBegin() const {
    return m_questionBeginTime ? m_clock.monotonicSeconds() - *m_questionBeginTime : 0.0;
}

void MemoQuestionViewController::viewDidAppear(bool animated) {
    VLBackgroundViewController::viewDidAppear(animated);
    // Restamped on every appearance, so a screen shown again measures from its latest appearance.
    m_questionBeginTime = m_clock.monotonicSeconds();
    if (QWidget* first = firstFocus())
        first->setFocus(Qt::OtherFocusReason);
}

void MemoQuestionViewController::disableKeepingFocus(QWidget* control) {
    if (control->hasFocus())
        setFocus(Qt::OtherFocusReason);
    control->setEnabled(false);
}

void MemoQuestionViewController::announceVerdict(QWidget* source, AnswerStatus status, const QString& answer) {
    vl::announce(source, status == AnswerStatus::right ? vl::Strings::text("hint.answer_right")
                                                       : vl::Strings::format("hint.answer_wrong", {answer}));
}

void MemoQuestionViewController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isSinglePresetingMode()) {
        dismiss(true);
        return;
    }
    VLBackgroundViewController::keyPressEvent(event);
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
    // The question is copied into the closure, so a later setQuestion does not change what a
    // delayed report sends; the delegate pointer is read when the closure runs, not now.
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
    disableKeepingFocus(button);
    reportImpressionFinished();
}

void MemoQuestionViewController::deliver(double delaySeconds, std::function<void()> report) {
    if (delaySeconds <= 0.0) {
        report();
        return;
    }
    m_pendingReport = std::move(report);
    // The timer only calls flushPendingReport, so a report the session already flushed is not sent
    // a second time.
    vl::Scheduler::main().after(delaySeconds, this, [this] { flushPendingReport(); });
}

void MemoQuestionViewController::flushPendingReport() {
    if (std::function<void()> report = std::exchange(m_pendingReport, nullptr))
        report();
}
