#pragma once

#include <cstdint>

// The kind of a practice session, held as a byte 0 to 6 in this order.
enum class MemoMode : std::uint8_t { intro, learning, review, spell, number, calender, practice };
