/*
 * Remembers every factory handed to Qt and skips any already in the list, so each is installed
 * once.
 */
#include "installAccessibleFactory.h"

#include <QList>

namespace vl {

void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

}  // namespace vl
