#pragma once

#include "KanaTrain.h"

#include <optional>

// The earlier answers of one kana in one category: the newest, and how many.
struct TrainRecords {
    std::optional<KanaTrain> newest;
    qint64 count = 0;
};
