#pragma once

namespace vl {

// Whether this session names a message bus: an address in the environment or
// the bus socket in the runtime folder. Without one, the bus library would try
// to launch a bus of its own, a child process that costs start-up time and
// could hold no desktop service anyway.
bool isSessionBusConfigured();

// Connects to the session bus on a thread of the global pool. Qt's
// accessibility bridge connects on the main thread as the first window shows
// and would wait there for the connection, the longest where no bus is
// configured and the bus library tries to launch one.
void connectSessionBusEarly();

}  // namespace vl
