/*
 * Starts the gallery: reads the --theme and --screenshot options, turns the theme name into a
 * VLStyle, styles the navigation bar, and shows a GalleryScreen inside a navigation controller in
 * a main window. With --screenshot, a timed capture writes the window to the given file and ends
 * the program with 0 or 1, depending on whether the save worked.
 */
#include "ControlsPanel.h"
#include "GalleryScreen.h"

#include "Hud.h"
#include "NavigationBar.h"
#include "VLNavigationController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

// Matches the name exactly against GalleryScreen::themeName of each style, so "Green" finds
// nothing. Any unmatched name gives nullopt.
std::optional<VLStyle> themeNamed(const QString& name) {
    for (VLStyle style : VLStyle::allCases()) {
        if (GalleryScreen::themeName(style) == name)
            return style;
    }
    return std::nullopt;
}

// Waits for the progress line to finish growing, flashes the indicator, then
// writes the window to `path` and quits.
void scheduleScreenshot(QMainWindow& window, GalleryScreen& gallery, const QString& path) {
    // The captured references stay valid because window and gallery live until app.exec returns.
    // The timers belong to the window, so they stop if it is destroyed first.
    QTimer::singleShot(700, &window, [&window, &gallery, path] {
        gallery.controls()->showPressedCard();
        vl::Hud::flash(&window, "Copied to the clipboard", 10.0);
        // The second, shorter wait lets the pressed card and the flash appear before the grab.
        QTimer::singleShot(100, &window, [&window, path] {
            const bool saved = window.grab().save(path);
            std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
            // Exits the event loop that main's app.exec is running, making this code the program's
            // exit status.
            QApplication::exit(saved ? 0 : 1);
        });
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmoranth Gallery");
    QCommandLineParser parser;
    parser.setApplicationDescription("Every shared control of Velmoranth in every theme.");
    parser.addHelpOption();
    // When --theme is absent, the default "green" goes through the same lookup as a given name.
    parser.addOption({"theme", "Theme to show first (green, red, yellow, blue, gray, dark, purple).", "name", "green"});
    parser.addOption({"screenshot", "Write the window to this PNG file and quit.", "path"});
    parser.process(app);

    const auto theme = themeNamed(parser.value("theme"));
    if (!theme) {
        std::fprintf(stderr, "unknown theme: %s\n", qPrintable(parser.value("theme")));
        // Exit code 2 tells an unknown theme apart from a failed screenshot, which exits with 1.
        return 2;
    }

    vl::NavigationBar::appearance().tintColor = QColor(40, 170, 75);
    vl::NavigationBar::appearance().barTintColor = Qt::white;

    QMainWindow window;
    window.setWindowTitle("Velmoranth — Frame kit gallery");
    auto* gallery = new GalleryScreen;
    auto* navigation = new VLNavigationController(gallery);
    window.setCentralWidget(navigation);
    window.resize(1200, 900);
    window.show();
    // Runs after show, so the gallery is already on screen when its theme is set.
    gallery->showTheme(*theme);

    if (parser.isSet("screenshot"))
        scheduleScreenshot(window, *gallery, parser.value("screenshot"));
    return app.exec();
}
