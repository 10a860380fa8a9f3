#pragma once

#include "WidgetPlacement.h"

#include <QList>
#include <QString>

// The host's own record of the placed widgets, in
// $XDG_CONFIG_HOME/velmoranth/widgets.ini; nothing of the learner's.
class WidgetPlacements {
public:
    explicit WidgetPlacements(QString filePath = defaultPath());

    static QString defaultPath();
    const QString& filePath() const { return m_path; }

    QList<WidgetPlacement> load() const;
    // Replaces the record; false (after saying why) when it cannot be written.
    bool save(const QList<WidgetPlacement>& placements) const;

private:
    QString m_path;
};
