/*
 * The default scheduler posts one single-shot Qt timer per task. main() returns the installed
 * scheduler when there is one, otherwise a static event-loop scheduler. setMain() only stores the
 * pointer and does not own it, so an installed scheduler must outlive its installation.
 */
#include "Scheduler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace vl {

namespace {

class EventLoopScheduler : public Scheduler {
public:
    void after(double seconds, const QObject* receiver, Task task) override {
        // Negative delays count as zero. The delay is rounded to milliseconds: 0.0004 s gives 0 ms
        // and 0.0015 s gives 2 ms.
        const int msec = int(std::lround(std::max(seconds, 0.0) * 1000.0));
        // The timer's context is the receiver, so Qt drops the timer when the receiver is
        // destroyed. With no receiver and no application object, the task is dropped at once.
        QObject* context = receiver ? const_cast<QObject*>(receiver) : QCoreApplication::instance();
        if (!context)
            return;
        // Precise: the delays are short and a learner notices 5% of half a second.
        QTimer::singleShot(msec, Qt::PreciseTimer, context, std::move(task));
    }
};

// The scheduler set by setMain(), not owned; null selects the event-loop scheduler.
Scheduler* installed = nullptr;

}  // namespace

Scheduler& Scheduler::main() {
    static EventLoopScheduler eventLoop;
    return installed ? *installed : eventLoop;
}

void Scheduler::setMain(Scheduler* scheduler) {
    installed = scheduler;
}

}  // namespace vl
