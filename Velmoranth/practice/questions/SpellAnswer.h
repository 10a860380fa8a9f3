#pragma once

#include <QString>

// One tapped tile: its place in the grid and its character.
struct SpellAnswer {
    int index = 0;
    QString character;

    friend bool operator==(const SpellAnswer&, const SpellAnswer&) = default;
};
