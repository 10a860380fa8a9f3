#include "RandomSource.h"

namespace vl {

// One process-wide generator, seeded once from std::random_device on the first call, so its draws
// differ from run to run.
RandomSource& RandomSource::system() {
    static SeededRandom source{std::random_device{}()};
    return source;
}

}  // namespace vl
