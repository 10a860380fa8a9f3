// The numbers-and-dates screen with a number typed in, and again with the
// month-day picker open, in each interface language and appearance:
//   numbers_screenshots <output folder>
// Run it through tools/screenshots/numbers.sh (a virtual X server).

#include "ScreenshotSupport.h"

#include <Appearance.h>
#include <NumberTranslateCell.h>
#include <NumbersAndDateController.h>
#include <SettingsSuite.h>
#include <Strings.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

void shoot(const QDir& out, const QString& language, bool dark) {
    vl::Strings::setTableForTesting(language);
    vl::Appearance::setDarkForTesting(dark);
    QMainWindow window;
    // The screen's share of an 800-wide window beside the sidebar.
    window.resize(600, 900);
    auto* screen = new NumbersAndDateController;
    window.setCentralWidget(screen);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the window never became active");
    settle();
    auto* numbers = qobject_cast<NumberTranslateCell*>(screen->cell(NumbersAndDateController::numberSection));
    QTest::keyClicks(numbers->numberTextField(), QStringLiteral("2026.5"));
    settle();
    const QString name = QStringLiteral("numbers-%1-%2%3.png").arg(language, dark ? "dark" : "light");
    savePicture(window.grab().toImage(), out.filePath(name.arg(QString())));

    screen->collectionView()->selectItem({NumbersAndDateController::dateSection, 0});
    settle(800);
    savePicture(window.grab().toImage(), out.filePath(name.arg(QStringLiteral("-picker"))));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> out = shotFolder(argc, argv, "numbers_screenshots");
    if (!out)
        return 2;
    QTemporaryDir folder;
    vl::SettingsSuite settings(folder.filePath("standard.json"));
    vl::SettingsSuite::setStandardForTesting(&settings);
    for (const QString language : {"base", "en", "tc"}) {
        for (const bool dark : {false, true})
            shoot(*out, language, dark);
    }
    vl::SettingsSuite::setStandardForTesting(nullptr);
    return 0;
}
