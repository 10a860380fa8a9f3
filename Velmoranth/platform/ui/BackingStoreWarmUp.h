#pragma once

class QWidget;

namespace vl {

// Makes `window`'s native window and its backing store, at the window's
// size, and has the kernel put in every page of the store's pixels in one
// request. Painted into for the first time, the store would otherwise fault
// its pages in one by one: for a 1180 × 900 window some thousand faults,
// about 15 ms under a virtual machine, against some 2 ms for the one request.
// Call once the window has its size, before it shows.
void warmUpBackingStore(QWidget& window);

}  // namespace vl
