#pragma once

// What drives a stroke-order drawing's animation, and so what play and pause
// act on: the page's `--style` property that every element's CSS animation
// follows, or the first svg element's own timeline.
enum class AnimationOwner { css, svg };
