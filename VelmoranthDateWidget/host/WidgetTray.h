#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

// The host's icon in the desktop's tray: its menu opens the gallery or
// quits; a click on it opens the gallery.
class WidgetTray : public QObject {
    Q_OBJECT
public:
    explicit WidgetTray(QObject* parent = nullptr);

    // False where the desktop has no tray; the gallery then stands in for it.
    static bool isAvailable();
    void show();

signals:
    void galleryRequested();
    void quitRequested();

private:
    QMenu m_menu;
    QSystemTrayIcon m_icon;
};
