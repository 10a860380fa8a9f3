/*
 * Builds the play, pause and query scripts for either animation owner and reads the query's answer
 * back into running, paused or unknown. The CSS scripts set or read the `--style` property that
 * the page's play-state rule follows; the svg scripts call the first svg element's own timeline
 * methods.
 */
#include "AnimationScript.h"

namespace {

// This searches the whole document, while the CSS query below looks only inside the body.
const char* const firstSvg = "document.getElementsByTagName('svg')[0]";

// Accepts the types a script's boolean or numeric answer may arrive as.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString AnimationScript::play(AnimationOwner owner) {
    if (owner == AnimationOwner::svg)
        return QString(firstSvg) + ".unpauseAnimations();";
    // The page's play-state rule reads `--style`, so this one property pauses or resumes every
    // element.
    return "document.body.style.setProperty('--style', 'running');";
}

QString AnimationScript::pause(AnimationOwner owner) {
    if (owner == AnimationOwner::svg)
        return QString(firstSvg) + ".pauseAnimations();";
    return "document.body.style.setProperty('--style', 'paused');";
}

QString AnimationScript::isPlaying(AnimationOwner owner) {
    if (owner == AnimationOwner::svg)
        return QString(firstSvg) + ".animationsPaused();";
    // Kept as two statements, so the `;` still separates them once the executor strips the line
    // feeds; the computed play state is the last expression's value.
    return "    var svg = document.body.getElementsByTagName(\"svg\")[0];\n"
           "    window.getComputedStyle(svg).animationPlayState;";
}

std::optional<bool> AnimationScript::isPlayingFromResult(AnimationOwner owner, const QVariant& result) {
    if (owner == AnimationOwner::css) {
        // No svg makes the script fail, which gives an invalid value rather than a string.
        if (result.typeId() != QMetaType::QString)
            return std::nullopt;
        // Any other string, such as "paused", reads as false.
        return result.toString() == "running";
    }
    // Only a number that is exactly 0 or 1 reads as a Bool.
    if (!isNumber(result))
        return std::nullopt;
    const double paused = result.toDouble();
    // Example: 1 or true means paused, so the result is false; 0.5 is none.
    if (paused != 0.0 && paused != 1.0)
        return std::nullopt;
    return paused == 0.0;
}
