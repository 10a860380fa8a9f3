/*
 * Gives chart tiles the button role for assistive technology. When a tile is in selection mode it
 * is reported as checkable, and as checked while picked. makeInterface matches the tile's class
 * name and returns null for any other object, so other widgets keep their default interfaces.
 */
#include "KanaListCellAccessible.h"

#include "KanaListCell.h"
#include "installAccessibleFactory.h"

namespace {

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(KanaListCell::staticMetaObject.className()))
        return new KanaListCellAccessible(static_cast<KanaListCell*>(object));
    return nullptr;
}

}  // namespace

KanaListCellAccessible::KanaListCellAccessible(KanaListCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

KanaListCell* KanaListCellAccessible::cell() const {
    return static_cast<KanaListCell*>(widget());
}

QAccessible::State KanaListCellAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (cell()->isCheckable()) {
        state.checkable = true;
        state.checked = cell()->isSelectedStyle();
    }
    return state;
}

void KanaListCellAccessible::install() {
    vl::installAccessibleFactory(makeInterface);
}
