#pragma once

#include <TextKind.h>

#include <QString>

#include <optional>

// What the scene impression page shows of its word. A text left none keeps
// what the page had.
struct MemoWordImpressionContent {
    std::optional<QString> romaji;
    std::optional<QString> mainText;
    std::optional<QString> subText;
    // The reading under a kanji word, else the word's meaning.
    vl::TextKind subTextKind = vl::TextKind::japanese;
    // The explanation panel's text; the panel hides when `originHidden`.
    std::optional<QString> significance;
    bool originHidden = false;
    // Whether the word has a 3D scene, and its name when it has one.
    bool hasScene = false;
    std::optional<QString> sceneName;
};
