/*
 * Declares the desktop AppPlatform: each launch step becomes a change to shared bar appearance or
 * a call into vl, and the services come from vl's process-wide accessors.
 */
#pragma once

#include "AppPlatform.h"

// The launch's platform services on the desktop.
class DesktopAppPlatform : public AppPlatform {
public:
    void setTabBarTintColor(const QColor& color) override;
    void setNavigationBarTintColor(const QColor& color) override;
    void setNavigationBarShadowImage(const QImage& image) override;
    void configureCrashReporter() override;
    void setNavigationBarBarTintColor(const QColor& color) override;
    QColor systemBackgroundColor() const override;
    vl::AudioSession& audioSession() override;
    vl::NotificationCenter& notificationCenter() override;
    vl::CloudDatabase& publicCloudDatabase() override;
};
