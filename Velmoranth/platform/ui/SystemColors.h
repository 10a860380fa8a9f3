#pragma once

#include <QColor>

namespace vl {

// The platform's semantic colours, resolved for the light or dark appearance
// in use (vl::Appearance).
class SystemColors {
public:
    static QColor label();
    static QColor secondaryLabel();
    static QColor quaternaryLabel();
    static QColor systemBackground();
    // The grey behind a sidebar column.
    static QColor sidebarBackground();
    static QColor separator();
    // Behind an inset-grouped list, and its rows.
    static QColor systemGroupedBackground();
    static QColor secondarySystemGroupedBackground();
};

}  // namespace vl
