#pragma once

#include <QDateTime>

namespace vl {

// Wall-clock time and a monotonic timer, injectable so that schedules and
// response times can be tested without waiting.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Seconds on a monotonic scale; only differences are meaningful.
    virtual double monotonicSeconds() const = 0;

    static Clock& system();
};

// A clock that only moves when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    double monotonicSeconds() const override { return m_monotonic; }
    void advance(double seconds) {
        m_now = m_now.addMSecs(qint64(seconds * 1000.0));
        m_monotonic += seconds;
    }
    void setNow(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
    double m_monotonic = 0.0;
};

}  // namespace vl
