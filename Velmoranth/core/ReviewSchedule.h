#pragma once

#include "KanaStatus.h"

#include <QDateTime>

#include <array>
#include <optional>

// The spaced-repetition steps an item walks through: cycle 1 to 8 each wait
// one interval, cycle 9 and above have graduated and are never due again.
class ReviewSchedule {
public:
    static constexpr std::array<qint64, 8> reviewIntervals{300, 1800, 43200, 86400, 172800, 345600, 604800, 1296000};
    static constexpr qint16 lastScheduledCycle = 8;

    // Seconds to wait after reaching `cycle`, or none outside cycles 1 to 8.
    static std::optional<qint64> interval(int cycle);

    // An item with no date yet, or whose date has passed, moves on; at exactly
    // its date it has not.
    static bool movesOn(const KanaStatus& status, const QDateTime& now);

    // The review step taken by every recorded answer, right or wrong. False
    // when the item was not due and nothing changed.
    static bool advance(KanaStatus& status, const QDateTime& now);
};
