#pragma once

#include "WidgetGallery.h"
#include "WidgetTray.h"

#include <QObject>

class Autostart;
class SingleInstance;
class WidgetHost;

// What the learner reaches the host by: the tray icon and the gallery. The
// gallery opens from the tray, a widget's menu or a second start, and on its
// own when nothing is on the desktop or the desktop has no tray.
class WidgetShell : public QObject {
    Q_OBJECT
public:
    WidgetShell(WidgetHost& host, const Autostart& autostart, SingleInstance& instance, QObject* parent = nullptr);

    WidgetGallery& gallery() { return m_gallery; }

signals:
    void quitRequested();

private:
    WidgetGallery m_gallery;
    WidgetTray m_tray;
};
