#pragma once

#include <ListLayout.h>

// The inset-grouped settings list: each section a group of touching rows,
// 20 from the sides (a column at most maximumWidth wide, centred, in a wide
// window) and 35 above the next group.
class SettingsLayout : public vl::ListLayout {
public:
    static constexpr qreal sideInset = 20;
    static constexpr qreal sectionSpacing = 35;
    static constexpr qreal maximumWidth = 720;

    SettingsLayout() = default;
    void prepare(qreal width) override;
};
