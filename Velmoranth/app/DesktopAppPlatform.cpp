/*
 * Carries out each AppPlatform step on the desktop by writing to the shared appearance of the tab
 * and navigation bars. It hands back the audio session, notification center and public cloud
 * database from their own process-wide accessors.
 */
#include "DesktopAppPlatform.h"

#include "AudioSession.h"
#include "CloudDatabase.h"
#include "CrashReporter.h"
#include "NavigationItem.h"
#include "NavigationBar.h"
#include "NotificationCenter.h"
#include "SystemColors.h"
#include "TabBarController.h"

void DesktopAppPlatform::setTabBarTintColor(const QColor& color) {
    vl::TabBarController::appearance().tintColor = color;
}

void DesktopAppPlatform::setNavigationBarTintColor(const QColor& color) {
    vl::NavigationBar::appearance().tintColor = color;
}

void DesktopAppPlatform::setNavigationBarShadowImage(const QImage& image) {
    // Only whether the image is null counts: any non-null image turns the shadow on, and its
    // pixels are not used here.
    vl::NavigationBar::appearance().showsShadow = !image.isNull();
}

void DesktopAppPlatform::configureCrashReporter() {
    vl::CrashReporter::configure();
}

void DesktopAppPlatform::setNavigationBarBarTintColor(const QColor& color) {
    // The system background is a colour that follows the appearance; a fixed
    // copy of it would leave the bars light in the dark.
    if (color == vl::SystemColors::systemBackground())
        vl::NavigationBar::appearance().barTintColor.reset();
    else
        vl::NavigationBar::appearance().barTintColor = color;
}

// Passed back into setNavigationBarBarTintColor, this compares equal there and so clears the bar
// tint.
QColor DesktopAppPlatform::systemBackgroundColor() const {
    return vl::SystemColors::systemBackground();
}

vl::AudioSession& DesktopAppPlatform::audioSession() {
    return vl::AudioSession::shared();
}

vl::NotificationCenter& DesktopAppPlatform::notificationCenter() {
    return vl::NotificationCenter::current();
}

vl::CloudDatabase& DesktopAppPlatform::publicCloudDatabase() {
    return vl::CloudDatabase::publicDatabase();
}
