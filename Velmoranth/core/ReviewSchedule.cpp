#include "ReviewSchedule.h"

#include <limits>

std::optional<qint64> ReviewSchedule::interval(int cycle) {
    if (cycle < 1 || cycle > lastScheduledCycle)
        return std::nullopt;
    return reviewIntervals[std::size_t(cycle - 1)];
}

bool ReviewSchedule::movesOn(const KanaStatus& status, const QDateTime& now) {
    return !status.nextLearningDate || now > *status.nextLearningDate;
}

bool ReviewSchedule::advance(KanaStatus& status, const QDateTime& now) {
    if (!movesOn(status, now))
        return false;
    // A graduated item counts further answers; the counter stops at its
    // 16-bit ceiling rather than wrapping back into the schedule.
    if (status.cycle < std::numeric_limits<qint16>::max())
        ++status.cycle;
    if (const auto seconds = interval(status.cycle))
        status.nextLearningDate = now.addSecs(*seconds);
    return true;
}
