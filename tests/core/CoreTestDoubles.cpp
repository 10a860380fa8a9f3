/*
 * Both doubles log each bound they are asked for; ScriptedRandom throws std::logic_error when a
 * queued value is not below that bound.
 */
#include "CoreTestDoubles.h"

#include <stdexcept>

std::uint64_t FixedRandom::below(std::uint64_t bound) {
    bounds << bound;
    return value;
}

std::uint64_t ScriptedRandom::below(std::uint64_t bound) {
    bounds << bound;
    const std::uint64_t value = values.isEmpty() ? 0 : values.takeFirst();
    if (value >= bound)
        throw std::logic_error("scripted draw out of range");
    return value;
}
