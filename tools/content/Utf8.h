#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The code points of UTF-8 text; none when the bytes are not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

bool isHiragana(char32_t c);
bool isKatakana(char32_t c);
// A CJK unified ideograph (the kanji blocks, extensions included).
bool isKanji(char32_t c);
bool isAsciiLowercase(std::string_view text);
