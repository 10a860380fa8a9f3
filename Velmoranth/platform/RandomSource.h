#pragma once

#include <cstdint>
#include <random>

namespace vl {

// The one source of randomness; seeded in tests so every draw is reproducible.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in [0, bound); bound must be positive.
    virtual std::uint64_t below(std::uint64_t bound) = 0;

    static RandomSource& system();
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    std::uint64_t below(std::uint64_t bound) override {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace vl
