#pragma once

namespace vl {

// What a text is, which decides the letterforms it is drawn in: Chinese and
// Japanese write many of the same characters differently (今, 直, 写), and a
// learner copies what the screen shows.
enum class TextKind {
    // The program's own words and the learner's language: drawn in the
    // interface language's letterforms.
    interface,
    // Kana, kanji words and their readings, Japanese dates and numbers, the
    // kanji a kana grew out of: drawn in Japanese letterforms whatever the
    // interface language.
    japanese,
};

}  // namespace vl
