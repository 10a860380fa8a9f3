#pragma once

#include <optional>
#include <string>
#include <vector>

enum class ChineseScript { Simplified, Traditional };

// The form `script` writes for `c` when `c` belongs to the other script only
// (这 in Traditional text: 這); none when `script` may write `c`. Common
// Japanese forms (学, 語) are never reported: Chinese text quotes Japanese.
std::optional<char32_t> formIn(ChineseScript script, char32_t c);

struct ScriptSlip {
    std::string written;  // the character of the other script
    std::string form;     // the one `script` writes for it
};

// Each character of UTF-8 `text` that `script` does not write. A character
// quoted on its own (“驛”) is named, not written, and passes.
std::vector<ScriptSlip> scriptSlips(const std::string& text, ChineseScript script);
