#pragma once

#include <QString>

class QWidget;

namespace vl {

// Tells screen readers in words what the screen just showed by colour or
// sound (a verdict, a result): `text` becomes the accessible description of
// `source`, the control the learner acted on, and goes out as an alert from
// it. Nothing on screen changes.
void announce(QWidget* source, const QString& text);

}  // namespace vl
