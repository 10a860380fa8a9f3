#pragma once

#include <QObject>

#include <functional>

namespace vl {

// Work queued on the main thread, at once or after a fixed delay. Every task
// is bound to a receiver and silently dropped when the receiver is destroyed
// before the task is due, so a delayed step never touches a closed screen.
//
// Code takes the scheduler it was handed (a constructor argument) or
// Scheduler::main(); tests install a ManualScheduler with ScopedScheduler and
// move time by hand.
class Scheduler {
public:
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs `task` on the main thread `seconds` from now; 0 means after the
    // current event. A null receiver binds the task to the application.
    virtual void after(double seconds, const QObject* receiver, Task task) = 0;

    void async(const QObject* receiver, Task task) { after(0.0, receiver, std::move(task)); }

    // The scheduler in use: the event loop's unless another one was installed.
    static Scheduler& main();
    // Installs `scheduler` as main(); null goes back to the event loop's.
    static void setMain(Scheduler* scheduler);
};

}  // namespace vl
