#pragma once

#include <QtGlobal>

#include <optional>

// The figures kept with each recorded answer and review state.
class AnswerStatistics {
public:
    // 2 at most as fast as the baseline, 0 under three times it, 1 otherwise
    // and whenever there is no usable baseline (absent, zero, negative or not
    // finite).
    static qint16 skillLevel(double responseTime, std::optional<double> baseline);

    // Change against the previous answer's time, as a share of it; 0 when the
    // previous time cannot be divided by.
    static float responseDifference(double responseTime, double previousResponseTime);

    // Share of right answers among the earlier ones and this one.
    static float accuracyRate(qint64 earlierRight, qint64 earlierCount, bool right);
};
