#include "CoreTestDoubles.h"

std::uint64_t FixedRandom::below(std::uint64_t bound) {
    bounds << bound;
    return value;
}
