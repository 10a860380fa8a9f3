#pragma once

#include "WidgetTimelines.h"

#include <QString>

namespace vl {

// Reload requests as files the widget host watches: a request for a kind
// replaces the file named after the kind in the request folder
// ($XDG_STATE_HOME/velmoranth/widget-timelines/ by default) with one line,
// the request's time in ISO 8601 UTC. The file is replaced by a rename, so the
// host watches the folder (a QFileSystemWatcher on it sees every request)
// and reloads the kinds whose files changed.
class WatchedFileWidgetTimelines : public WidgetTimelines {
public:
    explicit WatchedFileWidgetTimelines(QString folder = defaultFolder());

    void reloadTimelines(const QString& kind) override;

    static QString defaultFolder();
    // The file a request for `kind` writes.
    QString requestFile(const QString& kind) const;

private:
    QString m_folder;
};

}  // namespace vl
