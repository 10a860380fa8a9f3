#pragma once

#include "CalenderData.h"
#include "KanaWord.h"

#include <SqlRow.h>

#include <optional>

// How a row of the content database becomes a model value. The content
// reader and the desktop widget both read these tables, so the mapping of
// columns onto fields lives here once. A value the model cannot hold (NULL
// where a field is required, another storage class, an integer beyond int)
// throws vl::SqlError.
namespace ContentRows {

int toInt(qint64 value, const char* column);
std::optional<int> toInt(std::optional<qint64> value, const char* column);

KanaWord readWord(const vl::SqlRow& row);
CalenderData readCalender(const vl::SqlRow& row);

}  // namespace ContentRows
