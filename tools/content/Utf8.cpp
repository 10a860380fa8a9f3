/*
 * Converts between UTF-8 bytes and code points, and classifies characters by Unicode block.
 * decodeUtf8 uses sequenceLength to size each sequence from its lead byte and rejects the whole
 * text on any malformed sequence rather than substituting; encodeUtf8 writes each code point in
 * the shortest form for its range.
 */
#include "Utf8.h"

namespace {

// Returns 0 for continuation bytes (10xxxxxx) and for lead bytes 0xF8 and above, which decodeUtf8
// treats as invalid.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The least code point each length may carry; anything below is an overlong form, e.g. C0 80
    // decodes to 0, under 0x80, and is rejected.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + static_cast<size_t>(length) > text.size())
            return std::nullopt;
        // Example: C3 A9 has length 2, so c starts as 0xC3 & 0x1F = 0x03 and becomes (0x03 << 6) |
        // 0x29 = 0xE9.
        char32_t c = lead & kLeadMask[length];
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Surrogate code points and values above 0x10FFFF are not characters, so they fail the
        // whole text.
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        result.push_back(c);
        i += static_cast<size_t>(length);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) {
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (c >> 18));
            result += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

bool isHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool isKatakana(char32_t c) {
    return c >= 0x30A1 && c <= 0x30FF;
}

bool isKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x3134F) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

// Empty text counts as not lowercase.
bool isAsciiLowercase(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}
