#pragma once

// The writing of a number's Japanese reading.
enum class ConvertType { kanji, hiragana, romaji };
