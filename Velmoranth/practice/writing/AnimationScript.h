#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "AnimationOwner.h"

// The scripts that start, stop and query a drawing's animation inside its
// page, by what owns the animation, and how the query's answer reads.
class AnimationScript {
public:
    static QString play(AnimationOwner owner);
    static QString pause(AnimationOwner owner);
    static QString isPlaying(AnimationOwner owner);
    // True while running, false while paused, none when the page's answer
    // is not one the query gives (no svg element, a failed script).
    static std::optional<bool> isPlayingFromResult(AnimationOwner owner, const QVariant& result);
};
