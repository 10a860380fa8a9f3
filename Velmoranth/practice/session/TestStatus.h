#pragma once

#include <QString>

#include <optional>

// The speed grade of one response time against the mother-language baseline.
enum class TestStatus { improved, fading, noChange };

// At most the baseline: improved; under three times the baseline: no change;
// slower, not a number, or without a baseline or a time: fading.
TestStatus gradeResponseTime(std::optional<double> responseTime, std::optional<double> baseline);
// The string-table key of a grade's text.
QString testStatusKey(TestStatus status);
