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
#include "Scheduler.h"
#include "SceneDelegate.h"
#include "Screen.h"
#include "SessionBus.h"
#include "SettingsSuite.h"
#include "SingleInstance.h"
#include "Strings.h"
#include "SystemFont.h"
#include "TerminationSignals.h"
#include "WritingPracticeEntry.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

void placeWindow(QMainWindow& window) {
    QSize size(1180, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize()).expandedTo(window.minimumSize());
    window.resize(size);
}

void bringForward(QMainWindow& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// Settings that cannot be saved are told once, over the window, when it shows.
void tellUnsavedSettings() {
    vl::SettingsSuite::setSaveFailureHandler([](const vl::SettingsSuite&, const QString&) {
        vl::Scheduler::main().async(qApp, [] {
            vl::Hud::flash(vl::Strings::text(QStringLiteral("hud.settings_not_saved")), 2.0);
        });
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
    tellUnsavedSettings();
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
    placeWindow(window);
    FirstPaintProbe::installIfAsked(window);
    window.show();
    vl::warmUpBackingStore(window);
    QObject::connect(&instance, &vl::SingleInstance::activationRequested, &window, [&window] { bringForward(window); });
    DeveloperSession::openIfAsked(window);
    if (auto* root = qobject_cast<vl::Screen*>(window.centralWidget()))
        WritingPracticeEntry::openIfAsked(*root);
    return app.exec();
}
