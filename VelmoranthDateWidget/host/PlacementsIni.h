#pragma once

#include "WidgetPlacement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>

// The record of placed widgets as text, in the layout QSettings gives an INI
// array, so that a record written by either is read by both:
//
//   [widgets]
//   1\family=small
//   1\kind=VelmoranthDateWidget
//   1\position=@Point(40 50)
//   size=1
//
// It is read here rather than through QSettings, which keeps every file it
// has read and, when the file is replaced within the same millisecond by one
// of the same size, hands back the old content.
class PlacementsIni {
public:
    struct Record {
        // The count the array states, which a damaged file may overstate.
        qint64 listed = 0;
        // The entries the file holds, by their index (from 1).
        QMap<qint64, WidgetPlacement> entries;
    };

    static QByteArray encode(const QList<WidgetPlacement>& placements);
    static Record decode(QByteArrayView text);
};
