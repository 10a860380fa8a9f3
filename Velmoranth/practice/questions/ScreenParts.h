#pragma once

#include <TextKind.h>

#include <QColor>
#include <QList>

struct VLStylePalette;

class QLabel;
class QScrollArea;
class QWidget;

// Small pieces the question screens build their views from.

// A centred label in the medium system font of `size`, for text of `kind`.
QLabel* makeLabel(QWidget* parent, qreal size, const QColor& color = Qt::white,
                  vl::TextKind kind = vl::TextKind::interface);
// An invisible container the screen places other views in.
QWidget* makeArea(QWidget* parent);

// A clear, frameless area whose content widget (widget()) scrolls up and
// down when it is taller than the area; the screen sizes the content.
QScrollArea* makeScrollingArea(QWidget* parent);

// A vertical gap of a page that gives way, down to `compact`, where the page
// is shorter than its content needs; `count` gaps of the same kind.
struct Gap {
    int full;
    int compact;
    int count = 1;
};
// Each gap's size once `overflow` pixels have been taken from the gaps, in
// order, each gap of a kind as much as the others; what is still over after
// all are compact is left to the page (it scrolls).
QList<int> squeezeGaps(int overflow, const QList<Gap>& gaps);

// Draws `label`'s text in `color`, wherever the label sits.
void setLabelTextColor(QLabel* label, const QColor& color);

// Gives `label` its font at `size`, shrunk so that its text fits
// `maximumWidth`; returns the width the label takes.
int fitLabelToWidth(QLabel* label, qreal size, int maximumWidth);

// The small rounded title over an etymology text, in the theme's accent.
void styleEtymologyTitle(QLabel* label, const VLStylePalette& palette);

// Sizes `widget` to its preferred size, centred on `centerX`, at `top`.
void placeCentered(QWidget* widget, int centerX, int top);
