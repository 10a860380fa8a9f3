/*
 * Uses one string-table lookup for both accessible name and tooltip.
 */
#include "nameControl.h"

#include "Strings.h"

#include <QWidget>

namespace vl {

void nameControl(QWidget* control, const QString& key) {
    const QString text = Strings::text(key);
    control->setAccessibleName(text);
    control->setToolTip(text);
}

}  // namespace vl
