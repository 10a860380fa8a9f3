#pragma once

#include "CollectionLayout.h"

#include <QMargins>

// The kana chart's grid: each section under a header as wide as the chart,
// its tiles in lines of five (three for combined kana) that share the width
// left of the chart's margin. The margin on the left and the room above each
// section's first line hold the notes naming groups and columns; the cells of
// the first line and column reach into that room (noteRoom), the tile itself
// being the rest of the cell.
class KanaListLayout : public vl::CollectionLayout {
public:
    static constexpr qreal headerHeight = 60;
    static constexpr qreal minimumLineSpacing = 10;
    static constexpr qreal sectionInsetBottom = 20;
    static constexpr int topNoteHeight = 24;

    Placement place(const Content& content) override;

    // The top inset of a section: one and a half chart margins.
    static qreal sectionInsetTop();
    // The room a cell takes beside its tile for notes: the chart margin left
    // of the first column, a note's height above the first line.
    static QMargins noteRoom(int section, int item);
};
