#include "ImpressionSceneView.h"
#include "SceneModule.h"

#include <QApplication>
#include <gtest/gtest.h>

// The scenes need a real display to draw on; without one the tests that
// draw skip themselves and the rest run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("VELMORANTH_TEST_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The view is linked in here: made directly, not through its module,
    // which would bring a second copy of it into the process.
    SceneModule::setMakerForTesting([](vl::Console& console, vl::Clock& clock, QWidget* parent) {
        return new ImpressionSceneView(console, clock, parent);
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
