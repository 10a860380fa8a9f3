/*
 * Keeps queued tasks in an unsorted vector, each with a due time in whole microseconds and a
 * queuing sequence number. advance() repeatedly takes the earliest entry due by the target time.
 * Before running that entry it moves the optional clock and the scheduler's own time to the
 * entry's due time, then it lands on the target. An entry bound to a receiver that has since been
 * destroyed is taken off the queue without running.
 */
#include "ManualScheduler.h"

#include "Clock.h"

#include <algorithm>
#include <cmath>

namespace vl {

namespace {

std::int64_t microseconds(double seconds) {
    // Negative delays count as zero. Rounding keeps 0.1 s as exactly 100000 µs.
    return std::llround(std::max(seconds, 0.0) * 1e6);
}

}  // namespace

ManualScheduler::ManualScheduler(ManualClock* clock) : m_clock(clock) {}

void ManualScheduler::after(double seconds, const QObject* receiver, Task task) {
    m_entries.push_back(Entry{m_now + microseconds(seconds), m_sequence++, receiver != nullptr,
                              QPointer<QObject>(const_cast<QObject*>(receiver)), std::move(task)});
}

bool ManualScheduler::takeNextDue(std::int64_t until, Entry& next) {
    // A linear scan on each call. Equal due times fall back to the sequence number, so those tasks
    // run in the order they were queued.
    auto earliest = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    if (earliest == m_entries.end() || earliest->due > until)
        return false;
    // The entry is erased before it runs. Tasks the running task queues are appended and are
    // considered on the next pass of the loop.
    next = std::move(*earliest);
    m_entries.erase(earliest);
    return true;
}

void ManualScheduler::advance(double seconds) {
    const std::int64_t until = m_now + microseconds(seconds);
    Entry next;
    while (takeNextDue(until, next)) {
        if (m_clock)
            m_clock->advance(double(next.due - m_now) / 1e6);
        m_now = std::max(m_now, next.due);
        // Unbound tasks always run. The QPointer turns null when the receiver is destroyed, which
        // drops the bound task.
        if (!next.bound || next.receiver)
            next.task();
    }
    // Moves the clock over the rest of the step once no task is due.
    if (m_clock)
        m_clock->advance(double(until - m_now) / 1e6);
    m_now = until;
}

int ManualScheduler::pendingCount() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const Entry& e) { return !e.bound || e.receiver; }));
}

}  // namespace vl
