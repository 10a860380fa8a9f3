#include <QApplication>
#include <gtest/gtest.h>

// The scenes need a real display to draw on; without one the tests that
// draw skip themselves and the rest run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("VELMORANTH_TEST_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
