/*
 * Makes the 3D scene view through a maker set for tests, or through a function looked up by name
 * in the scene module. The module object is built on the first call that reaches module() and
 * lives until exit.
 */
#include "SceneModule.h"

#include "WordSceneView.h"

#include <Console.h>
#include <Module.h>

namespace {

using ModuleMaker = WordSceneView* (*)(vl::Console& console, vl::Clock& clock, QWidget* parent);

vl::Module& module() {
    static vl::Module scene(SceneModule::moduleName, vl::Console::standard());
    return scene;
}

SceneModule::MakeView& testMaker() {
    static SceneModule::MakeView maker;
    return maker;
}

}  // namespace

bool SceneModule::isAvailable() {
    // A test maker answers first, so tests never touch the module.
    return testMaker() || module().function<ModuleMaker>("velmoranth_make_scene_view");
}

WordSceneView* SceneModule::makeView(vl::Console& console, vl::Clock& clock, QWidget* parent) {
    if (testMaker())
        return testMaker()(console, clock, parent);
    // Forwards to the overload with the shared module.
    return makeView(module(), console, clock, parent);
}

WordSceneView* SceneModule::makeView(vl::Module& from, vl::Console& console, vl::Clock& clock, QWidget* parent) {
    const auto make = from.function<ModuleMaker>("velmoranth_make_scene_view");
    // A missing function gives null instead of a call.
    return make ? make(console, clock, parent) : nullptr;
}

void SceneModule::setMakerForTesting(MakeView maker) {
    // An empty function clears the test maker, and the module is used again.
    testMaker() = std::move(maker);
}
