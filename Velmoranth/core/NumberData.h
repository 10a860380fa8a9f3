#pragma once

#include <QString>

// The reading of one number.
struct NumberData {
    int id = 0;
    int number = 0;
    QString hiragana;
    QString romaji;
};
