/*
 * Builds the tray icon's menu, with one entry that asks for the gallery and one that asks to quit.
 * A plain click on the icon also asks for the gallery; showing the icon is left to the caller.
 */
#include "WidgetTray.h"

#include <Image.h>
#include <Strings.h>

WidgetTray::WidgetTray(QObject* parent) : QObject(parent) {
    m_menu.addAction(vl::Strings::text(QStringLiteral("title.widget_gallery_open")), this,
                     &WidgetTray::galleryRequested);
    m_menu.addSeparator();
    m_menu.addAction(vl::Strings::text(QStringLiteral("title.widget_quit")), this, &WidgetTray::quitRequested);
    m_icon.setIcon(QIcon(QPixmap::fromImage(vl::Image::named(QStringLiteral("あ")).bitmap())));
    m_icon.setToolTip(vl::Strings::text(QStringLiteral("title.widget_tray")));
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click (Trigger) asks for the gallery; other activations do nothing here.
        if (reason == QSystemTrayIcon::Trigger)
            emit galleryRequested();
    });
}

bool WidgetTray::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void WidgetTray::show() { m_icon.show(); }
