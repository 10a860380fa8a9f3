#pragma once

#include "VLBackgroundViewController.h"

#include "AnswerStatus.h"
#include "Question.h"

#include <Clock.h>

#include <functional>
#include <optional>

class MemoImpressionViewDelegate;
class QuestionDelegate;

// The common shape of the screens a session shows its questions on. The
// session sets the theme, the background image, the mode, the delegates and
// last the question, then pushes the screen. Answer screens report through
// `delegate`, impression pages through `impressionDelegate`; either way a
// screen reports at most once per question. A report still waiting for its
// delay goes out at once when the session flushes it (closing), and is
// dropped when the screen goes away unflushed.
class MemoQuestionViewController : public VLBackgroundViewController {
    Q_OBJECT
public:
    explicit MemoQuestionViewController(vl::Clock& clock = vl::Clock::system(), QWidget* parent = nullptr);

    const std::optional<Question>& question() const { return m_question; }
    // Screens that fill themselves from their question override this and call
    // it first. A new question may be reported on again.
    virtual void setQuestion(std::optional<Question> question);

    QuestionDelegate* delegate() const { return m_delegate; }
    void setDelegate(QuestionDelegate* delegate) { m_delegate = delegate; }
    MemoImpressionViewDelegate* impressionDelegate() const { return m_impressionDelegate; }
    void setImpressionDelegate(MemoImpressionViewDelegate* delegate) { m_impressionDelegate = delegate; }

    // When the screen last appeared, in seconds of the clock's monotonic
    // scale; none until it has appeared.
    std::optional<double> questionBeginTime() const { return m_questionBeginTime; }
    // Seconds from questionBeginTime to now; 0 before the screen has appeared.
    double elapsedSinceBegin() const;
    // True once the screen has reported on its current question.
    bool hasReported() const { return m_reported; }
    // Sends a report still waiting for its delay now; nothing when none waits.
    void flushPendingReport();

protected:
    // Appearing starts the response time, then gives focus to firstFocus().
    void viewDidAppear(bool animated) override;
    // The control a learner means to use first on this screen (an option,
    // the typed field, Next); none leaves focus where it is.
    virtual QWidget* firstFocus() const { return nullptr; }
    // Disables `control` while keeping the focus it held on this screen: Qt
    // would hand it to the next control, which can be the session's close
    // button, where the next Space would end the session.
    void disableKeepingFocus(QWidget* control);
    // Says the verdict in words to screen readers, from `source` (the option,
    // tile or field the learner used): "Right", or "Wrong, the answer is あ"
    // with `answer`. The screen shows it by colour and sound as before.
    static void announceVerdict(QWidget* source, AnswerStatus status, const QString& answer);
    // Escape on a page shown on its own closes it; in a session the session
    // takes Escape.
    void keyPressEvent(QKeyEvent* event) override;

    // Reports the answer to `delegate` `delaySeconds` from now on the main
    // queue (at once for no delay). False, and nothing is sent, when the screen already reported on
    // this question or has none.
    bool reportAnswer(AnswerStatus status, double responseTime, double delaySeconds);
    // Tells `impressionDelegate` that the page was read, with the same rule.
    bool reportImpressionFinished(double delaySeconds = 0.0);
    // Continue on an impression page: a page shown on its own closes; in a
    // session `button` stops taking clicks and the page reports, once.
    void continueImpression(QWidget* button);

    vl::Clock& clock() const { return m_clock; }

private:
    bool claimReport();
    void deliver(double delaySeconds, std::function<void()> report);

    vl::Clock& m_clock;
    std::optional<Question> m_question;
    QuestionDelegate* m_delegate = nullptr;
    MemoImpressionViewDelegate* m_impressionDelegate = nullptr;
    std::optional<double> m_questionBeginTime;
    bool m_reported = false;
    std::function<void()> m_pendingReport;
};
