/*
 * Locks an area by making it ignore mouse events and taking focus from its direct children; that
 * attribute also reports the lock.
 */
#include "InputLock.h"

#include <QWidget>

void lockInput(QWidget* area, bool locked) {
    area->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
    for (QWidget* child : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setFocusPolicy(locked ? Qt::NoFocus : Qt::TabFocus);
}

bool isInputLocked(const QWidget* area) {
    return area->testAttribute(Qt::WA_TransparentForMouseEvents);
}
