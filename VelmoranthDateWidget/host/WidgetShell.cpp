/*
 * Builds the gallery and the tray, and routes every way of opening the gallery to its present: the
 * tray, a widget's menu and a second start. Quit requests from the gallery and the tray become the
 * shell's own.
 */
#include "WidgetShell.h"

#include "WidgetHost.h"

#include <SingleInstance.h>

WidgetShell::WidgetShell(WidgetHost& host, const Autostart& autostart, vl::SingleInstance& instance, QObject* parent)
    : QObject(parent), m_gallery(host, autostart) {
    connect(&m_gallery, &WidgetGallery::quitRequested, this, &WidgetShell::quitRequested);
    connect(&m_tray, &WidgetTray::quitRequested, this, &WidgetShell::quitRequested);
    connect(&m_tray, &WidgetTray::galleryRequested, &m_gallery, &WidgetGallery::present);
    connect(&host, &WidgetHost::galleryRequested, &m_gallery, &WidgetGallery::present);
    connect(&instance, &vl::SingleInstance::activationRequested, &m_gallery, &WidgetGallery::present);
    // Without a tray the gallery is the only way in, so it opens at once; it also opens when no
    // widget is placed.
    const bool tray = WidgetTray::isAvailable();
    if (tray)
        m_tray.show();
    if (host.widgets().empty() || !tray)
        m_gallery.present();
}

QString WidgetShell::instanceFolder() { return vl::SingleInstance::defaultFolder() + QStringLiteral("/widgets"); }
