#pragma once

// The bar a floating tab item belongs to: setting its selected index selects
// that tab.
class VLTabBarItemDelegate {
public:
    virtual ~VLTabBarItemDelegate() = default;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
};
