#pragma once

// The script or scripts a kana chart shows.
enum class KanaListType { hiragana = 0, katakana = 1, both = 2 };
