/*
 * Instantiates the storyboard screen named for the main tab bar and returns it only when it is a
 * VLTabBarController.
 */
#include "makeMainTabBarController.h"

#include "MainStoryboard.h"
#include "VLTabBarController.h"

VLTabBarController* makeMainTabBarController() {
    vl::Screen* screen = MainStoryboard::instantiateViewController("MainTabBarController");
    if (auto* controller = qobject_cast<VLTabBarController*>(screen))
        return controller;
    delete screen;
    return nullptr;
}
