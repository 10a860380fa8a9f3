#pragma once

#include <QString>

#include <functional>

class MemoSummeryModel;
struct Question;

// What the session flow asks of the screen that shows a session.
class MemoSessionView {
public:
    virtual ~MemoSessionView() = default;

    // Pushes the question's screen on top of the session's stack.
    virtual void showQuestion(const Question& question, bool animated) = 0;
    // Pushes the summary, animated.
    virtual void showSummery(const MemoSummeryModel& summery) = 0;
    // Animates the progress line to `progress` (0 to 1).
    virtual void setProgress(double progress) = 0;
    virtual void showLabels(const QString& title, const QString& subtitle) = 0;
    // Flashes a short notice over the session.
    virtual void showNotice(const QString& text) = 0;
    // Dismisses the session, animated; `completion` runs once it is gone.
    virtual void dismiss(std::function<void()> completion) = 0;
    // Lets go of every question screen and the summary.
    virtual void releaseScreens() = 0;
    // Has every screen whose answer still waits for its delay report it now.
    virtual void flushPendingAnswers() = 0;
};
