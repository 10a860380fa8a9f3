// Pictures of the kana chart tab in each script, its hint panel for a basic,
// a voiced and a combined kana, and pick-your-kana with a few picks, in the
// light and dark appearance and each interface language:
//   chart_screenshots <output folder>
// Run it through tools/screenshots/chart_screens.sh (a virtual X server,
// silent sound).

#include "Appearance.h"
#include "CollectionView.h"
#include "KanaBrain.h"
#include "KanaHintView.h"
#include "KanaListController.h"
#include "KanaListView.h"
#include "NavigationBar.h"
#include "PickKanasViewController.h"
#include "ScreenshotSupport.h"
#include "SegmentedControl.h"
#include "Sound.h"
#include "Strings.h"
#include "VLNavigationController.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

// Each interface language table the pictures are taken in. The name also goes into every file's
// suffix.
const QStringList languages{"base", "en", "tc"};
// A window of a common laptop's screen.
constexpr QSize windowSize(1100, 760);

// Returns the first kana whose romaji matches. qFatal aborts on no match, so nothing follows the
// loop.
KanaData kanaNamed(const QString& romaji) {
    for (const KanaData& kana : KanaBrain::shared().allKanaData()) {
        if (kana.romaji == romaji)
            return kana;
    }
    qFatal("no kana %s in the content database", qPrintable(romaji));
}

// For example dark and "en" give "-dark-en.png".
QString suffix(bool dark, const QString& language) {
    return QString(dark ? "-dark-" : "-light-") + language + ".png";
}

// Finds a kana's position within one section of the chart as the chart currently stands. Aborts if
// the section lacks it.
int itemOf(const KanaListView& chart, int section, const QString& romaji) {
    for (int item = 0; item < chart.model().itemCount(section); ++item) {
        if (chart.model().kana(section, item).romaji == romaji)
            return item;
    }
    qFatal("no kana %s on the chart", qPrintable(romaji));
}

// The chart tab as the tab bar holds it: in a navigation stack with large titles.
void chartScreens(const QDir& out, bool dark, const QString& language) {
    auto* screen = new KanaListController;
    // Done before the controller goes into the stack and is shown.
    screen->setWarmUp({});
    VLNavigationController navigation(screen);
    navigation.navigationBar()->setPrefersLargeTitles(true);
    navigation.resize(windowSize);
    navigation.show();
    settle();
    const QStringList scripts{"hiragana", "katakana", "both"};
    // Segments 0 to 2 line up with the scripts list, which names the files chart-hiragana,
    // chart-katakana and chart-both.
    for (int segment = 0; segment < 3; ++segment) {
        screen->segmentedControl()->chooseSegment(segment);
        settle(100);
        savePicture(navigation.grab().toImage(), out.filePath("chart-" + scripts[segment] + suffix(dark, language)));
    }
    KanaListView* chart = screen->kanaListView();
    // Sections 0, 1 and 2 are searched for ka, ga and kya, giving the basic, voiced and combined
    // hints.
    for (const auto& [section, romaji] : {std::pair{0, QString("ka")}, {1, QString("ga")}, {2, QString("kya")}}) {
        // Closing any open hint first means each picture shows only the kana just selected.
        chart->hideHintView();
        chart->kanaCollectionView()->scrollToItem({section, itemOf(*chart, section, romaji)});
        chart->kanaCollectionView()->selectItem({section, itemOf(*chart, section, romaji)});
        // The wait covers the scroll and the hint's appearance.
        settle(700);
        savePicture(navigation.grab().toImage(), out.filePath("chart-hint-" + romaji + suffix(dark, language)));
        // Closes the hint again and waits, so the next pass starts from a closed chart.
        chart->hideHintView();
        settle(500);
    }
    // Walked by keyboard: the ring on the third kana of the second line.
    navigation.activateWindow();
    chart->focusFirstTile();
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(chart->kanaCollectionView(), key);
    settle(100);
    savePicture(navigation.grab().toImage(), out.filePath("chart-keyboard" + suffix(dark, language)));
}

void pickScreen(const QDir& out, bool dark, const QString& language) {
    // One picture with nothing picked, then one with picks. Each pass builds a fresh controller,
    // so picks never carry over.
    for (const bool picked : {false, true}) {
        auto* screen = new PickKanasViewController;
        VLNavigationController navigation(screen);
        navigation.resize(windowSize);
        navigation.show();
        settle();
        if (picked) {
            KanaListView* chart = screen->kanaListView();
            for (const QString romaji : {"a", "ka", "shi", "te", "no"})
                chart->kanaCollectionView()->selectItem({0, itemOf(*chart, 0, romaji)});
            // After the switch to segment 1, itemOf looks up positions again in the chart as it
            // now stands, before the next three picks.
            screen->segmentedControl()->chooseSegment(1);
            for (const QString romaji : {"ka", "ki", "ku"})
                chart->kanaCollectionView()->selectItem({0, itemOf(*chart, 0, romaji)});
            settle(100);
        }
        savePicture(navigation.grab().toImage(),
                    out.filePath(QString(picked ? "pick-katakana" : "pick-empty") + suffix(dark, language)));
    }
}

void hintPanels(const QDir& out, bool dark, const QString& language) {
    for (const QString romaji : {"ka", "ga", "kya"}) {
        QWidget board;
        // The backdrop is black or white to match the appearance, so the panel is shot on its
        // usual ground.
        QPalette palette = board.palette();
        palette.setColor(QPalette::Window, dark ? Qt::black : Qt::white);
        board.setPalette(palette);
        board.setAutoFillBackground(true);
        auto* panel = new KanaHintView(&board);
        panel->setKana(kanaNamed(romaji));
        // The content is filled before sizeHint is read, so the size fits this kana.
        panel->updateContent();
        panel->resize(panel->sizeHint());
        // The panel sits at (20, 20) and the board is 40 larger, leaving a 20-pixel margin on
        // every side.
        board.resize(panel->size() + QSize(40, 40));
        panel->move(20, 20);
        board.show();
        settle(100);
        savePicture(board.grab().toImage(), out.filePath("hint-" + romaji + suffix(dark, language)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = shotFolder(argc, argv, "chart_screenshots");
    if (!folder)
        return 2;
    Sound::setSoundOn(false);
    // Two appearances times three languages gives six passes. Each pass writes 3 hint, 7 chart and
    // 2 pick pictures, 72 in all.
    for (const bool dark : {false, true}) {
        // Appearance and language are both set before any screen of the pass is created.
        vl::Appearance::setDarkForTesting(dark);
        for (const QString& language : languages) {
            vl::Strings::setTableForTesting(language);
            hintPanels(*folder, dark, language);
            chartScreens(*folder, dark, language);
            pickScreen(*folder, dark, language);
        }
    }
    return 0;
}
