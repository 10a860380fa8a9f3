#pragma once

namespace vl {

// The graphics context every other one shares with. The web engine and the
// 3D scene views draw through it; it is made only when the first of them
// appears, so a start that shows neither sets up no graphics at all.
class SharedGraphicsContext {
public:
    // Makes it unless it exists; without graphics (offscreen) there is none
    // and drawing stays in software.
    static void ensure();
};

}  // namespace vl
