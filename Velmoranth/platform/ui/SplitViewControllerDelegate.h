#pragma once

namespace vl {

class Screen;
class SplitViewController;

// Decides how a split view collapses to one column and comes back to two.
class SplitViewControllerDelegate {
public:
    enum class DisplayMode { automatic, secondaryOnly, oneBesideSecondary, oneOverSecondary };

    virtual ~SplitViewControllerDelegate() = default;
    // True when the delegate has folded the secondary column into the primary itself.
    virtual bool collapseSecondaryViewController(SplitViewController& splitView, Screen* secondary,
                                                 Screen* primary) = 0;
    virtual DisplayMode displayModeForExpandingToProposedDisplayMode(SplitViewController& splitView,
                                                                     DisplayMode proposed) = 0;
};

}  // namespace vl
