#pragma once

#include "NavigationController.h"

// The program's navigation controller: its top screen decides the status
// bar's style and whether it shows.
class VLNavigationController : public vl::NavigationController {
    Q_OBJECT
public:
    using vl::NavigationController::NavigationController;

    vl::Screen* childForStatusBarStyle() const override { return topViewController(); }
    vl::Screen* childForStatusBarHidden() const override { return topViewController(); }
};
