/*
 * Sets the text as the source's accessible description before raising the alert from it.
 */
#include "announce.h"

#include <QAccessible>
#include <QWidget>

namespace vl {

void announce(QWidget* source, const QString& text) {
    source->setAccessibleDescription(text);
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace vl
