#pragma once

#include <QString>
#include <QStringList>

namespace vl {

// A kind of notification the program posts or receives, with the actions
// offered on it.
struct NotificationCategory {
    QString identifier;
    QStringList actions;
    QStringList intentIdentifiers;
    int options = 0;

    bool operator==(const NotificationCategory&) const = default;
};

}  // namespace vl
