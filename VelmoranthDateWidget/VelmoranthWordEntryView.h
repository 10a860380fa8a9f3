#pragma once

#include "SimpleWordEntry.h"
#include "WidgetEntryView.h"

class QHBoxLayout;

// The word widget's card: the word in large type with its reading and
// meaning, and below them the weekday with its picture.
class VelmoranthWordEntryView : public WidgetEntryView {
public:
    // Throws WidgetFailure when a picture of the weekday is missing.
    VelmoranthWordEntryView(const SimpleWordEntry& entry, WidgetFamily family, QWidget* parent = nullptr);

    // The word's kanji, else its katakana, else nothing; without a word, the
    // request to learn some first.
    static QString title(const SimpleWordEntry& entry);
    // The meaning, a blank and the note in the interface language.
    static QString subtitle(const SimpleWordEntry& entry);
    // The hiragana and the romaji, or the romaji alone.
    static QString readingLine(const SimpleWordEntry& entry);

private:
    void buildSmall(const SimpleWordEntry& entry);
    void buildMedium(const SimpleWordEntry& entry);
    QHBoxLayout* dateRow(const CalenderData& weekday, bool medium);
};
