#pragma once

#include <QString>

class QWidget;

// The one rule for a row that opens a contact address (Today's other-app and
// feedback rows, the settings contact rows): with its address set it works
// and keeps `description` for screen readers; without one it is greyed,
// takes no click, and its tooltip and accessible description say why.
void setContactRowAvailable(QWidget* row, bool available, const QString& description = QString());
