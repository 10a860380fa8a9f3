#pragma once

#include <QString>

class QWidget;

namespace vl {

// Gives a control that shows no words of its own (an icon button, a drawn
// area) the text of string-table `key` as both its accessible name, which
// screen readers speak, and its tooltip, which the pointer shows.
void nameControl(QWidget* control, const QString& key);

}  // namespace vl
