#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

// Places equal items in rows from the top, as many to a row as fit with at
// least the minimum spacing. A full row spreads its items over the width, a
// row of one centres it; rows stand the line spacing apart.
class VerticalFlowLayout {
public:
    virtual ~VerticalFlowLayout() = default;

    QSizeF itemSize;
    qreal minimumInteritemSpacing = 10;
    qreal minimumLineSpacing = 10;
    QMarginsF sectionInset;

    // Sets the sizes and spacings for a grid `width` wide.
    virtual void prepare(qreal width) { Q_UNUSED(width); }

    int itemsPerRow(qreal width) const;
    QList<QRectF> frames(int count, qreal width) const;
    // From the top of the grid to the bottom inset below the last row.
    qreal contentHeight(int count, qreal width) const;
};
