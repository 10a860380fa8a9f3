#pragma once

class VLTabBarController;

// A new main tab bar controller from the main storyboard, or null when the
// storyboard's screen of that name is of another kind.
VLTabBarController* makeMainTabBarController();
