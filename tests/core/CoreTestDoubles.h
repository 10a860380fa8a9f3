#pragma once

#include "RandomSource.h"
#include "RecordingConsole.h"

#include <QList>
#include <QStringList>

// Always draws `value`, and remembers the bounds it was asked for.
class FixedRandom : public vl::RandomSource {
public:
    explicit FixedRandom(std::uint64_t value = 0) : value(value) {}
    std::uint64_t below(std::uint64_t bound) override;

    std::uint64_t value;
    QList<std::uint64_t> bounds;
};

// Draws the given values in turn (each must be below the bound asked for),
// then zeros; remembers the bounds.
class ScriptedRandom : public vl::RandomSource {
public:
    explicit ScriptedRandom(QList<std::uint64_t> values) : values(std::move(values)) {}
    std::uint64_t below(std::uint64_t bound) override;

    QList<std::uint64_t> values;
    QList<std::uint64_t> bounds;
};
