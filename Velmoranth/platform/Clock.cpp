/*
 * Supplies the process-wide real clock, whose monotonic seconds count from the first call to
 * system().
 */
#include "Clock.h"

#include <QElapsedTimer>

namespace vl {

namespace {

class SystemClock : public Clock {
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // Nanoseconds since construction, given as seconds.
    double monotonicSeconds() const override { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

}  // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

}  // namespace vl
