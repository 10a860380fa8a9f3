#pragma once

#include "Scheduler.h"

#include <QPointer>

#include <cstdint>
#include <vector>

namespace vl {

class ManualClock;

// A scheduler whose time stands still until advance() moves it, so tests can
// step through fixed delays without waiting. When handed a ManualClock, the
// clock moves with it and reads each task's due time while the task runs.
class ManualScheduler : public Scheduler {
public:
    explicit ManualScheduler(ManualClock* clock = nullptr);

    void after(double seconds, const QObject* receiver, Task task) override;

    // Moves time on by `seconds`, running every task that falls due on the way
    // in order of due time, then of queuing; tasks queued meanwhile run too
    // when they fall due within the step.
    void advance(double seconds);
    // Runs what is due now (queued async work) without moving time.
    void runPending() { advance(0.0); }

    // Seconds since creation on this scheduler's own time line.
    double now() const { return double(m_now) / 1e6; }
    // Tasks still waiting whose receiver is alive.
    int pendingCount() const;

private:
    struct Entry {
        std::int64_t due;
        std::uint64_t sequence;
        bool bound;
        QPointer<QObject> receiver;
        Task task;
    };

    bool takeNextDue(std::int64_t until, Entry& next);

    ManualClock* m_clock;
    std::int64_t m_now = 0;  // microseconds: sums of 0.1 s steps must land on 0.3 s exactly
    std::uint64_t m_sequence = 0;
    std::vector<Entry> m_entries;
};

}  // namespace vl
