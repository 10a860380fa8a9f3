/*
 * Checks that SceneModule::makeView returns nullptr for a module that cannot be found and prints
 * one line however often it is asked. The real module must build an unfitted WordSceneView whose
 * widget is parented to the given page.
 */
#include "RecordingConsole.h"

#include "SceneModule.h"
#include "WordSceneView.h"

#include <Clock.h>
#include <Module.h>

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(SceneModuleTest, TheModuleMakesTheViewAndItsAbsenceIsSaidOnce) {
    RecordingConsole console;
    vl::Module missing("velmoranth_no_such_module", console);
    EXPECT_EQ(SceneModule::makeView(missing, console, vl::Clock::system(), nullptr), nullptr);
    EXPECT_EQ(SceneModule::makeView(missing, console, vl::Clock::system(), nullptr), nullptr);
    // The second failed call printed nothing more.
    EXPECT_EQ(console.printed.size(), 1);

    vl::Module module(SceneModule::moduleName, console);
    QWidget page;
    WordSceneView* view = SceneModule::makeView(module, console, vl::Clock::system(), &page);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->widget()->parentWidget(), &page);
    EXPECT_FALSE(view->isFitted());
    EXPECT_EQ(console.printed.size(), 1);
}

}  // namespace
