#pragma once

#include <QAccessible>

namespace vl {

// Installs `factory` with Qt's accessibility once per process, however often
// it is asked: the widgets the program draws itself call it from their
// constructors, so their accessible interface exists before anyone asks.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

}  // namespace vl
