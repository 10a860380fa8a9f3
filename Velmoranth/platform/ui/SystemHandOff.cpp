/*
 * Returns the test's hand-off while one is set, otherwise a desktop hand-off made on first use and
 * kept for the process.
 */
#include "SystemHandOff.h"

#include "DesktopSystemHandOff.h"

namespace vl {

namespace {

SystemHandOff*& testingHandOff() {
    static SystemHandOff* handOff = nullptr;
    return handOff;
}

}  // namespace

SystemHandOff& SystemHandOff::shared() {
    if (SystemHandOff* handOff = testingHandOff())
        return *handOff;
    // Made only on the first call that finds no test hand-off set.
    static DesktopSystemHandOff desktop;
    return desktop;
}

void SystemHandOff::setSharedForTesting(SystemHandOff* handOff) {
    testingHandOff() = handOff;
}

}  // namespace vl
