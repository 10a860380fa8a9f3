#pragma once

#include "WidgetGallery.h"
#include "WidgetTray.h"

#include <QObject>

class Autostart;
class WidgetHost;

namespace vl {
class SingleInstance;
}

// What the learner reaches the host by: the tray icon and the gallery. The
// gallery opens from the tray, a widget's menu or a second start, and on its
// own when nothing is on the desktop or the desktop has no tray.
class WidgetShell : public QObject {
    Q_OBJECT
public:
    WidgetShell(WidgetHost& host, const Autostart& autostart, vl::SingleInstance& instance, QObject* parent = nullptr);

    // Where the host holds its single-instance lock: a folder of its own
    // beside the program's, so that the host and the program each run once
    // without keeping the other from starting.
    static QString instanceFolder();

    WidgetGallery& gallery() { return m_gallery; }

signals:
    void quitRequested();

private:
    WidgetGallery m_gallery;
    WidgetTray m_tray;
};
