#pragma once

// Told by the floating tab bar which tab was chosen; its selected index is
// the tab on show.
class VLFloatingTabBarDelegate {
public:
    virtual ~VLFloatingTabBarDelegate() = default;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
};
