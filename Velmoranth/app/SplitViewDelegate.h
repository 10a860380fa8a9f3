#pragma once

#include "SplitViewControllerDelegate.h"

// Keeps the split view's own collapsing and always comes back to the sidebar
// beside the content.
class SplitViewDelegate : public vl::SplitViewControllerDelegate {
public:
    bool collapseSecondaryViewController(vl::SplitViewController&, vl::Screen*, vl::Screen*) override { return false; }
    DisplayMode displayModeForExpandingToProposedDisplayMode(vl::SplitViewController&, DisplayMode) override {
        return DisplayMode::oneBesideSecondary;
    }
};
