#include "AppDelegate.h"
#include "Console.h"
#include "DesktopAppPlatform.h"
#include "DeveloperSession.h"
#include "FirstPaintProbe.h"
#include "MainMenu.h"
#include "MainStoryboard.h"
#include "SceneDelegate.h"
#include "Screen.h"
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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmoranth");
    QApplication::setApplicationVersion(VELMORANTH_VERSION);
    QApplication::setDesktopFileName("velmoranth");

    DesktopAppPlatform platform;
    AppDelegate appDelegate(platform, vl::Console::standard());
    appDelegate.didFinishLaunching();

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
    DeveloperSession::openIfAsked(window);
    if (auto* root = qobject_cast<vl::Screen*>(window.centralWidget()))
        WritingPracticeEntry::openIfAsked(*root);
    return app.exec();
}
