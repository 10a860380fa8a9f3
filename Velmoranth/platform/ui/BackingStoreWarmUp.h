#pragma once

class QWidget;

namespace vl {

// When `window` is first exposed, makes its backing store at the window's
// size and has the kernel put in every page of the store's pixels in one
// request, just before the first paint. Painted into for the first time, the
// store would otherwise fault its pages in one by one: for a 1180 × 900
// window some thousand faults, about 15 ms under a virtual machine, against
// some 2 ms for the one request. Call right after showing the window: made
// any earlier, the store held the window system's first answers up by more.
void warmUpBackingStore(QWidget& window);

}  // namespace vl
