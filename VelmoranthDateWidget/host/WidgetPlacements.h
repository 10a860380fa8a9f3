#pragma once

#include "WidgetPlacement.h"

#include <Console.h>

#include <QList>
#include <QString>

// The host's own record of the placed widgets, in
// $XDG_CONFIG_HOME/velmoranth/widgets.ini; nothing of the learner's. The file
// is an INI array "widgets" as QSettings reads and writes it, and is replaced
// whole, so a full disk leaves the old record as it was.
class WidgetPlacements {
public:
    // Far more than any desktop holds: a record that lists more is damaged,
    // and a larger file is not read at all.
    static constexpr int maximumCount = 64;
    static constexpr qint64 maximumFileSize = 64 * 1024;

    explicit WidgetPlacements(QString filePath = defaultPath(), vl::Console& console = vl::Console::standard());

    static QString defaultPath();
    const QString& filePath() const { return m_path; }

    // The places the record holds, in its order. Entries that name no widget,
    // beyond the count the record states or beyond the maximum are left out,
    // and a count above the entries really there counts for those only; one
    // line tells a record that is not whole, and `skipped` (when given) says
    // so, that the record be written again as it is now read.
    QList<WidgetPlacement> load(bool* skipped = nullptr) const;
    // Replaces the record; false when it cannot be written. The first failure
    // in a row is told; the old record stays as it was.
    bool save(const QList<WidgetPlacement>& placements);

private:
    QString m_path;
    vl::Console& m_console;
    bool m_failing = false;
};
