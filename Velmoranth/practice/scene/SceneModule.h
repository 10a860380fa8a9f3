#pragma once

#include <functional>

class QWidget;
class WordSceneView;

namespace vl {
class Clock;
class Console;
class Module;
}

// The 3D scene view (Qt Quick 3D) lives in a module of its own, loaded with
// the first scene page, so a start never maps the 3D engine. Without the
// module a word with a scene is shown on the page without one (said once on
// the console).
class SceneModule {
public:
    static inline const char* const moduleName = "velmoranth_scene";
    using MakeView = std::function<WordSceneView*(vl::Console& console, vl::Clock& clock, QWidget* parent)>;

    // Whether scene pages can be shown: loads the module.
    static bool isAvailable();
    // A new view under `parent`; null without the module.
    static WordSceneView* makeView(vl::Console& console, vl::Clock& clock, QWidget* parent);
    // The view made by `module`'s own maker; null when it cannot be loaded.
    static WordSceneView* makeView(vl::Module& module, vl::Console& console, vl::Clock& clock, QWidget* parent);

    // Tests that link the view itself make it directly, without the module.
    static void setMakerForTesting(MakeView maker);
};
