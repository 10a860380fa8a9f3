#pragma once

namespace vl {

// The drawing canvas's freehand pen: a dragged pointer leaves a stroke in the
// canvas's current stroke width and colour.
struct PenTool {};

}  // namespace vl
