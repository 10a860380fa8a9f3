#include "AppDelegate.h"
#include "Appearance.h"
#include "BackingStoreWarmUp.h"
#include "Console.h"
#include "DesktopAppPlatform.h"
#include "DeveloperSession.h"
#include "FirstPaintProbe.h"
#include "FontConfigurationWarmUp.h"
#include "Hud.h"
#include "MainMenu.h"
#include "MainStoryboard.h"
#include "SceneDelegate.h"
#include "Screen.h"
#include "SessionBus.h"
#include "SettingsSuite.h"
#include "SingleInstance.h"
#include "Strings.h"
#include "SystemFont.h"
#include "TerminationSignals.h"
#include "WindowFit.h"
#include "WritingPracticeEntry.h"

#include <QApplication>
#include <QMainWindow>

namespace {

void bringForward(QMainWindow& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// Settings that cannot be saved, or were damaged, are told once over the
// window when it shows. A suite meets them on its own writing thread too: the
// event loop's queue is the way back to the main thread.
void tellSettingsProblems() {
    vl::SettingsSuite::setProblemHandler([](const vl::SettingsSuite&, vl::SettingsSuite::Problem problem, const QString&) {
        const QString key = problem == vl::SettingsSuite::Problem::damaged ? QStringLiteral("hud.settings_damaged")
                                                                           : QStringLiteral("hud.settings_not_saved");
        QMetaObject::invokeMethod(
            qApp, [key] { vl::Hud::flash(vl::Strings::text(key), 2.0); }, Qt::QueuedConnection);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    vl::keepSessionBusUnlaunched();
    vl::FontConfigurationWarmUp fonts;
    QApplication app(argc, argv);
    fonts.addInterfaceFonts();
    vl::connectSessionBusEarly();
    QApplication::setApplicationName("Velmoranth");
    QApplication::setApplicationVersion(VELMORANTH_VERSION);
    QApplication::setDesktopFileName("velmoranth");
    vl::Appearance::matchApplicationPalette();
    // Logout and Ctrl+C quit as the menu's Quit does, settings saved.
    vl::TerminationSignals termination(&QCoreApplication::quit);

    // A second start brings the running window forward instead.
    vl::SingleInstance instance(vl::SingleInstance::defaultFolder());
    if (!instance.claimOrHandOver(vl::Console::standard(), QStringLiteral("Velmoranth")))
        return 0;
    tellSettingsProblems();
    MainStoryboard::prepareInitialScreen();

    DesktopAppPlatform platform;
    AppDelegate appDelegate(platform, vl::Console::standard());
    appDelegate.didFinishLaunching();

    // Before the first widget reads the font database, which lists the fonts
    // the configuration holds then.
    fonts.finish();
    vl::useSystemFamilyByDefault();
    QMainWindow window;
    window.setWindowTitle("Velmoranth");
    window.setCentralWidget(MainStoryboard::instantiateInitialViewController());
    SceneDelegate sceneDelegate(vl::Console::standard(), SceneEnvironment::current());
    sceneDelegate.setWindow(&window);
    sceneDelegate.sceneWillConnect();
    MainMenu::build(window);
    sceneDelegate.windowFit()->place(QSize(1180, 900));
    FirstPaintProbe::installIfAsked(window);
    window.show();
    vl::warmUpBackingStore(window);
    QObject::connect(&instance, &vl::SingleInstance::activationRequested, &window, [&window] { bringForward(window); });
    DeveloperSession::openIfAsked(window);
    if (auto* root = qobject_cast<vl::Screen*>(window.centralWidget()))
        WritingPracticeEntry::openIfAsked(*root);
    const int status = app.exec();
    // The suites write their last changes as the process ends, with no window to tell.
    vl::SettingsSuite::setProblemHandler(nullptr);
    return status;
}
