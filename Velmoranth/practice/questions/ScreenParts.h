#pragma once

#include <TextKind.h>

#include <QColor>

struct VLStylePalette;

class QLabel;
class QWidget;

// Small pieces the question screens build their views from.

// A centred label in the medium system font of `size`, for text of `kind`.
QLabel* makeLabel(QWidget* parent, qreal size, const QColor& color = Qt::white,
                  vl::TextKind kind = vl::TextKind::interface);
// An invisible container the screen places other views in.
QWidget* makeArea(QWidget* parent);

// Draws `label`'s text in `color`, wherever the label sits.
void setLabelTextColor(QLabel* label, const QColor& color);

// Gives `label` its font at `size`, shrunk so that its text fits
// `maximumWidth`; returns the width the label takes.
int fitLabelToWidth(QLabel* label, qreal size, int maximumWidth);

// The small rounded title over an etymology text, in the theme's accent.
void styleEtymologyTitle(QLabel* label, const VLStylePalette& palette);

// Sizes `widget` to its preferred size, centred on `centerX`, at `top`.
void placeCentered(QWidget* widget, int centerX, int top);
