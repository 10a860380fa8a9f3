#pragma once

#include <QString>

namespace vl {

// One notification as it reaches the program.
struct UserNotification {
    QString identifier;
    QString title;
    QString body;
    QString categoryIdentifier;
};

}  // namespace vl
