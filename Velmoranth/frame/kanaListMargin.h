#pragma once

#include <QtGlobal>

// The margin of the kana chart, in points: its grid's left inset, the width
// its tiles leave over, and the room the spelling tiles leave likewise.
inline constexpr qreal kanaListMargin = 30.0;
