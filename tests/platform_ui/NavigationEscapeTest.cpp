/*
 * Checks how a navigation controller answers Escape: pressed inside a pushed screen it pops one
 * screen once the manual scheduler has run the transition time, while the root stays and a screen
 * that swallows Escape keeps its place. The fixture shows the controller so that key events reach
 * its widgets.
 */
#include "ManualScheduler.h"
#include "NavigationController.h"
#include "ScopedScheduler.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A screen that keeps Escape for itself, as a screen with its own way out does.
class EscapeKeepingScreen : public vl::Screen {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Returning without calling the base handler keeps Escape away from the Screen's own
        // handling.
        if (event->key() == Qt::Key_Escape)
            return;
        vl::Screen::keyPressEvent(event);
    }
};

class NavigationEscapeTest : public testing::Test {
protected:
    void SetUp() override {
        navigation.resize(500, 400);
        navigation.show();
    }

    vl::ManualScheduler scheduler;
    // Members are built in declaration order, so the scheduler scope is in place before the
    // controller is constructed and is torn down after it.
    vl::ScopedScheduler scope{scheduler};
    vl::Screen* root = new vl::Screen;
    vl::NavigationController navigation{root};
};

TEST_F(NavigationEscapeTest, EscapeInsideAPushedScreenGoesBackOne) {
    auto* second = new vl::Screen;
    auto* field = new QLineEdit(second);
    navigation.pushViewController(second, false);

    // Escape is pressed in the child line edit, and the test expects it to reach the pushed
    // screen.
    QTest::keyClick(field, Qt::Key_Escape);
    scheduler.advance(vl::Screen::transitionSeconds);

    EXPECT_EQ(navigation.viewControllers(), QList<vl::Screen*>{root});
}

TEST_F(NavigationEscapeTest, TheRootStaysAndAScreenThatTakesEscapeKeepsIt) {
    QTest::keyClick(root, Qt::Key_Escape);
    EXPECT_EQ(navigation.viewControllers(), QList<vl::Screen*>{root});

    auto* keeping = new EscapeKeepingScreen;
    navigation.pushViewController(keeping, false);
    QTest::keyClick(keeping, Qt::Key_Escape);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(navigation.viewControllers(), (QList<vl::Screen*>{root, keeping}));
}

}  // namespace
