#pragma once

class QWidget;

// Stops `area` and everything in it from taking clicks and focus, without the
// greyed look of a disabled widget: an answered grid keeps its colours.
void lockInput(QWidget* area, bool locked = true);
bool isInputLocked(const QWidget* area);
