#pragma once

#include <QList>
#include <QWidget>

// Up and Down in a grid of options or tiles: focus moves from the control
// that has it to the nearest one in the row above or below (the closest
// centre in that direction). Left and Right need nothing: buttons already
// step along the Tab order. False when focus is on none of them or nothing
// lies that way, so the key can go on to others.
bool moveFocusInGrid(const QList<QWidget*>& controls, bool down);

template <typename Control>
bool moveFocusInGrid(const QList<Control*>& controls, bool down) {
    return moveFocusInGrid(QList<QWidget*>(controls.cbegin(), controls.cend()), down);
}
