#pragma once

namespace vl {
class Screen;
}

// A way into the handwriting screen for developers until the kana chart
// opens it: $VELMORANTH_OPEN_WRITING names a kana by its hiragana, katakana
// or romaji, and its screen opens over the window at start, in the script it
// was named in (hiragana for a romaji).
class WritingPracticeEntry {
public:
    static void openIfAsked(vl::Screen& presenter);
};
