#pragma once

#include <QString>

#include <optional>

// A lesson record of the store's model; nothing reads or writes it, the
// progress reset clears it with the rest.
struct KanaLesson {
    float progress = 0.0f;
    std::optional<QString> row;
    std::optional<QString> section;
};
