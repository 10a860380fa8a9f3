#pragma once

#include "TestStatus.h"

#include <TextKind.h>

#include <QString>

#include <optional>

// One row of the summary as it is drawn.
struct SummeryRow {
    QString kanaText;
    vl::TextKind kanaTextKind = vl::TextKind::japanese;
    QString responseTimeText;     // "1.50s"; empty without a time
    std::optional<TestStatus> status;  // none: the row is not graded
    QString gradeText;
};
