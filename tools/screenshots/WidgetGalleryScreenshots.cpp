// Pictures of the widget gallery in the three interface languages, with one
// widget on the desktop, in the appearance $VELMORANTH_APPEARANCE asks for:
//   widget_gallery_screenshots <output folder>
// writes widget-gallery-<language>[-dark].png. Run it through
// tools/screenshots/widgets.sh.

#include "ScreenshotSupport.h"

#include <Appearance.h>
#include <Autostart.h>
#include <Clock.h>
#include <Console.h>
#include <HostAppearance.h>
#include <ManualScheduler.h>
#include <RandomSource.h>
#include <Strings.h>
#include <VelmoranthWidgets.h>
#include <WidgetGallery.h>
#include <WidgetHost.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> out = shotFolder(argc, argv, "widget_gallery_screenshots");
    if (!out)
        return 2;
    // The appearance is read once, after the host appearance is applied. All three pictures share
    // it and the -dark suffix.
    applyHostAppearance(app);
    const bool dark = vl::Appearance::isDark();

    // Holds each language's placement file and the autostart path; the folder is removed when home
    // is destroyed.
    QTemporaryDir home;
    // The clock is fixed and the scheduler is manual, so times shown by the widgets do not depend
    // on when the tool runs.
    const vl::ManualClock clock(QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    vl::ManualScheduler scheduler(nullptr);
    for (const QString language : {"base", "en", "tc"}) {
        vl::Strings::setTableForTesting(language);
        // Reseeded with 3 in every round, so each language's gallery draws the same random
        // sequence.
        vl::SeededRandom random(3);
        // Each language gets its own file, such as en.ini, so the widget added in one round does
        // not carry into the next.
        WidgetPlacements store(home.filePath(language + ".ini"));
        WidgetHost host(VelmoranthWidgets::body(), store, {clock, scheduler, random, vl::Console::standard()});
        host.add(QStringLiteral("com.velmoranth.word"), WidgetFamily::systemMedium);
        const Autostart autostart(home.filePath("autostart"));
        WidgetGallery gallery(host, autostart);
        gallery.present();
        settle();
        // Names come out as widget-gallery-en.png, or widget-gallery-en-dark.png in dark
        // appearance.
        savePicture(gallery.grab().toImage(),
                    out->filePath(QStringLiteral("widget-gallery-%1%2.png").arg(language, dark ? "-dark" : "")));
    }
    return 0;
}
