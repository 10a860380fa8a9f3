#include "MainMenu.h"

#include "AppVersion.h"
#include "SessionBus.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

namespace {

void buildProgramMenu(QMainWindow& window) {
    QMenu* menu = window.menuBar()->addMenu("Velmoranth");
    menu->addAction("About Velmoranth", &window, [&window] {
        QMessageBox::about(&window, "About Velmoranth",
                           QString("Velmoranth %1").arg(appVersion().value_or(QApplication::applicationVersion())));
    });
    menu->addSeparator();
    QAction* quit = menu->addAction("Quit Velmoranth", qApp, &QApplication::closeAllWindows);
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
}

}  // namespace

void MainMenu::build(QMainWindow& window) {
    // A desktop-wide menu bar would be found on the session bus; with none
    // configured there is none to ask for, and the question is not put.
    if (!vl::isSessionBusConfigured())
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    buildProgramMenu(window);

    QMenu* file = window.menuBar()->addMenu("File");
    file->addAction("Close Window", QKeySequence::Close, &window, &QWidget::close);

    QMenu* view = window.menuBar()->addMenu("View");
    view->addAction("Enter Full Screen", QKeySequence::FullScreen, &window, [&window] {
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
    });

    QMenu* windowMenu = window.menuBar()->addMenu("Window");
    windowMenu->addAction("Minimize", QKeySequence(Qt::CTRL | Qt::Key_M), &window, &QWidget::showMinimized);
    windowMenu->addAction("Zoom", &window, [&window] {
        window.setWindowState(window.windowState() ^ Qt::WindowMaximized);
    });
}
