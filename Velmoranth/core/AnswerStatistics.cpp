/*
 * Computes the figures recorded with an answer: a skill level from the response time against a
 * baseline, the relative change in time, and running accuracy.
 */
#include "AnswerStatistics.h"

#include <cmath>

qint16 AnswerStatistics::skillLevel(double responseTime, std::optional<double> baseline) {
    if (!baseline || !std::isfinite(*baseline) || *baseline <= 0.0)
        return 1;
    const double difference = responseTime - *baseline;
    if (difference <= 0.0)
        return 2;
    // Example: with baseline 2, a time of 5 gives difference 3 and share 1.5, so level 0; a time
    // of 8 gives share 3, so level 1.
    const double share = difference / *baseline;
    return share > 0.0 && share < 2.0 ? 0 : 1;
}

float AnswerStatistics::responseDifference(double responseTime, double previousResponseTime) {
    if (!std::isfinite(previousResponseTime) || previousResponseTime == 0.0)
        return 0.0f;
    const float difference = float((responseTime - previousResponseTime) / previousResponseTime);
    return std::isfinite(difference) ? difference : 0.0f;
}

float AnswerStatistics::accuracyRate(qint64 earlierRight, qint64 earlierCount, bool right) {
    if (earlierCount <= 0)
        return right ? 1.0f : 0.0f;
    // Example: 3 right of 4 earlier answers plus a right one gives 4 / 5 = 0.8.
    return (float(earlierRight) + (right ? 1.0f : 0.0f)) / float(earlierCount + 1);
}
