#pragma once

#include <QColor>

class QLabel;

// Draws `label`'s text in `color`, wherever the label sits.
void setLabelTextColor(QLabel* label, const QColor& color);

// Gives `label` the medium system font of `size`, shrunk so that its text
// fits `maximumWidth`; returns the width the label takes.
int fitLabelToWidth(QLabel* label, qreal size, int maximumWidth);
