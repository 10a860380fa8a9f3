/*
 * Tests how the widget shell runs only once. A SingleInstance claimed on
 * WidgetShell::instanceFolder() makes a second claim on that folder fail, and activateRunning()
 * from the second one makes the running shell show its hidden gallery. The widget host and the
 * main program claim different folders, so each can run once while the other is running. The
 * fixture builds a WidgetHost over a manual scheduler, a recording console and a placements file
 * in the fixture's home folder.
 */
#include "RecordingConsole.h"
#include "WidgetFixture.h"

#include <Autostart.h>
#include <ManualScheduler.h>
#include <SingleInstance.h>
#include <VelmoranthWidgets.h>
#include <WidgetHost.h>
#include <WidgetShell.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

using vl::SingleInstance;

// Members are built in declaration order, and each one uses those above it: services takes the
// scheduler and console, and host takes store and services.
class WidgetShellTest : public WidgetFixture {
protected:
    vl::ManualScheduler scheduler{&clock};
    RecordingConsole console;
    PlacedWidget::Services services{clock, scheduler, random, console};
    WidgetPlacements store{home.filePath("config/velmoranth/widgets.ini")};
    WidgetHost host{VelmoranthWidgets::body(), store, services};
    Autostart autostart{home.filePath("config/autostart")};
};

TEST_F(WidgetShellTest, ASecondStartOpensTheRunningHostsGallery) {
    SingleInstance running(WidgetShell::instanceFolder());
    ASSERT_TRUE(running.claim());
    WidgetShell shell(host, autostart, running);
    shell.gallery().hide();

    SingleInstance second(WidgetShell::instanceFolder());
    EXPECT_FALSE(second.claim());
    ASSERT_EQ(second.activateRunning(), SingleInstance::Answer::broughtForward);
    // The gallery is shown through queued events, so the loop runs the event loop until it is
    // visible, for at most ten seconds, waiting up to 100 ms each pass.
    const QDeadlineTimer deadline(10000);
    while (!shell.gallery().isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(shell.gallery().isVisible());
}

// The widgets start at login and the program later, or the other way round.
TEST_F(WidgetShellTest, TheHostAndTheProgramEachRunOnceWithoutKeepingTheOtherFromStarting) {
    SingleInstance widgets(WidgetShell::instanceFolder());
    SingleInstance program(SingleInstance::defaultFolder());
    EXPECT_TRUE(widgets.claim());
    EXPECT_TRUE(program.claim());
    EXPECT_FALSE(SingleInstance(WidgetShell::instanceFolder()).claim());
    EXPECT_FALSE(SingleInstance(SingleInstance::defaultFolder()).claim());
}

}  // namespace
