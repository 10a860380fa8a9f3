#pragma once

#include "TestStatus.h"

#include <QString>

#include <optional>

// One row of the summary as it is drawn.
struct SummeryRow {
    QString kanaText;
    QString responseTimeText;     // "1.50s"; empty without a time
    std::optional<TestStatus> status;  // none: the row is not graded
    QString gradeText;
};
