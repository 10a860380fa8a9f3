/*
 * Grades a response time by how far it exceeds the baseline, relative to the baseline, and maps
 * each grade to its string-table key. A missing time or baseline, or a not-a-number time, comes
 * out as fading.
 */
#include "TestStatus.h"

TestStatus gradeResponseTime(std::optional<double> responseTime, std::optional<double> baseline) {
    if (!responseTime || !baseline)
        return TestStatus::fading;
    const double difference = *responseTime - *baseline;
    if (difference <= 0)
        return TestStatus::improved;
    // Example: 2.5s against a 1s baseline gives a ratio of 1.5, no change; 3s gives exactly 2,
    // which is fading.
    const double ratio = difference / *baseline;
    return ratio > 0 && ratio < 2 ? TestStatus::noChange : TestStatus::fading;
}

QString testStatusKey(TestStatus status) {
    switch (status) {
    case TestStatus::improved: return QStringLiteral("title.memo_pro");
    case TestStatus::fading: return QStringLiteral("title.memo_fade");
    case TestStatus::noChange: return QStringLiteral("title.memo_normal");
    }
    // Reached only by a value outside the three enumerators, which gets an empty key.
    return QString();
}
