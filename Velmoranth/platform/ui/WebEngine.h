#pragma once

namespace vl {

// Settings the embedded web engine reads once, when it starts with the first
// web page. Call before making a page; later calls change nothing.
class WebEngine {
public:
    // Every page of the program shows its own local content, so all share one
    // renderer process: a new page then shows in tens of milliseconds instead
    // of waiting for a renderer process of its own to start.
    static void prepare();
};

}  // namespace vl
