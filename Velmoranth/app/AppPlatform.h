#pragma once

#include <QColor>
#include <QImage>

namespace vl {
class AudioSession;
class CloudDatabase;
class NotificationCenter;
}  // namespace vl

// The platform services the launch sets up, behind one seam so the order of
// the launch steps can be checked.
class AppPlatform {
public:
    virtual ~AppPlatform() = default;

    virtual void setTabBarTintColor(const QColor& color) = 0;
    virtual void setNavigationBarTintColor(const QColor& color) = 0;
    // An empty image takes the line under every navigation bar away.
    virtual void setNavigationBarShadowImage(const QImage& image) = 0;
    virtual void configureCrashReporter() = 0;
    virtual void setNavigationBarBarTintColor(const QColor& color) = 0;
    virtual QColor systemBackgroundColor() const = 0;

    virtual vl::AudioSession& audioSession() = 0;
    virtual vl::NotificationCenter& notificationCenter() = 0;
    virtual vl::CloudDatabase& publicCloudDatabase() = 0;
};
