/*
 * Builds the window's menu bar from localized titles: the program menu with About and Quit, then
 * File, View and Window menus acting on the given window. Zoom goes through the window's WindowFit
 * when it has one.
 */
#include "MainMenu.h"

#include "AppVersion.h"
#include "SessionBus.h"
#include "Strings.h"
#include "WindowFit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

namespace {

QString text(const char* key) {
    // Keys are Latin-1; the text is whatever vl::Strings holds for the key.
    return vl::Strings::text(QString::fromLatin1(key));
}

void buildProgramMenu(QMainWindow& window) {
    QMenu* menu = window.menuBar()->addMenu(text("Velmoranth"));
    menu->addAction(text("title.menu_about"), &window, [&window] {
        QMessageBox::about(&window, text("title.menu_about"),
                           QString("Velmoranth %1").arg(appVersion().value_or(QApplication::applicationVersion())));
    });
    menu->addSeparator();
    QAction* quit = menu->addAction(text("title.menu_quit"), qApp, &QApplication::closeAllWindows);
    quit->setShortcut(QKeySequence::Quit);
    // The quit role lets a native menu bar move Quit to where the platform keeps it.
    quit->setMenuRole(QAction::QuitRole);
}

}  // namespace

void MainMenu::build(QMainWindow& window) {
    // A desktop-wide menu bar would be found on the session bus; with none
    // configured there is none to ask for, and the question is not put.
    if (!vl::isSessionBusConfigured())
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    buildProgramMenu(window);

    QMenu* file = window.menuBar()->addMenu(text("title.menu_file"));
    file->addAction(text("title.menu_close_window"), QKeySequence::Close, &window, &QWidget::close);

    QMenu* view = window.menuBar()->addMenu(text("title.menu_view"));
    view->addAction(text("title.menu_full_screen"), QKeySequence::FullScreen, &window, [&window] {
        // XOR toggles full screen: on when off, off when on, other state bits untouched.
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
    });

    QMenu* windowMenu = window.menuBar()->addMenu(text("title.menu_window"));
    windowMenu->addAction(text("title.menu_minimize"), QKeySequence(Qt::CTRL | Qt::Key_M), &window,
                          &QWidget::showMinimized);
    windowMenu->addAction(text("title.menu_zoom"), &window, [&window] {
        if (WindowFit* fit = WindowFit::of(window))
            fit->zoom();
        else
            window.setWindowState(window.windowState() ^ Qt::WindowMaximized);
    });
}
