#pragma once

#include <QDBusConnection>

namespace vl {

// Whether this session names a message bus: an address in the environment
// (other than the one keepSessionBusUnlaunched() leaves) or the bus socket in
// the runtime folder. Without one, the bus library would try to launch a bus
// of its own, a child process that costs start-up time and could hold no
// desktop service anyway.
bool isSessionBusConfigured();

// The session bus where this session names one, an unconnected connection
// otherwise.
QDBusConnection sessionBusIfConfigured();

// Where the session names no bus, gives the bus library an address it refuses
// at once, so nothing in the program (Qt's accessibility bridge asks for the
// session bus as the first window shows) waits for it to launch a bus: that
// held the first window up by about 10 ms. Call before the first window shows.
void keepSessionBusUnlaunched();

// Where the session names a bus, connects to it on a thread of the global
// pool: the menu bar and Qt's accessibility bridge would otherwise wait on the
// main thread for the connection, some 5 ms before the first window. Call
// once the application object exists.
void connectSessionBusEarly();

}  // namespace vl
