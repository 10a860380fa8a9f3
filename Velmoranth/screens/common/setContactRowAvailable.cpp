/*
 * Enables or greys a row; an unavailable row's tooltip and accessible description both give the
 * no-address hint.
 */
#include "setContactRowAvailable.h"

#include <Strings.h>

#include <QWidget>

void setContactRowAvailable(QWidget* row, bool available, const QString& description) {
    const QString why = available ? QString() : vl::Strings::text("hint.no_address");
    row->setEnabled(available);
    row->setToolTip(why);
    row->setAccessibleDescription(available ? description : why);
}
