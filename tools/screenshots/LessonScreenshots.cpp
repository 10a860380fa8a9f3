// The lesson grid scrolled to where the voiced kana end and the combined kana
// begin (their header pinned, the keyboard's ring on a tile), for a learner a
// few lessons in, in each interface language and appearance:
//   lesson_screenshots <output folder>
// Run it through tools/screenshots/lessons.sh (a virtual X server).

#include "ScreenshotSupport.h"

#include <Appearance.h>
#include <DataStore.h>
#include <KanaBrain.h>
#include <LessonViewController.h>
#include <SettingsSuite.h>
#include <Strings.h>

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The vowels and the k row in hiragana, half the g row and the first
// combined row in hiragana too.
void learnSome(const KanaDataByType& kanas) {
    for (const KanaData& kana : kanas.origin.mid(0, 10))
        kana.setHiraganaLearned(true);
    kanas.origin.at(45).setHiraganaLearned(true);
    for (const KanaData& kana : kanas.diacritic.mid(0, 3))
        kana.setHiraganaLearned(true);
    for (const KanaData& kana : kanas.digraph.mid(0, 3))
        kana.setHiraganaLearned(true);
}

void shoot(const QDir& out, const QString& language, bool dark) {
    vl::Strings::setTableForTesting(language);
    vl::Appearance::setDarkForTesting(dark);
    QMainWindow window;
    window.resize(800, 900);
    auto* grid = new LessonViewController;
    window.setCentralWidget(grid);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the window never became active: no focus ring in the picture");
    settle();
    vl::CollectionView* view = grid->lessonCollectionView();
    view->setFocus(Qt::TabFocusReason);
    // The last voiced lesson, then on past the combined kana's header.
    view->setFocusedIndexPath(vl::IndexPath{1, 9});
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    settle();
    savePicture(window.grab().toImage(),
                out.filePath(QStringLiteral("lessons-%1-%2.png").arg(language, dark ? "dark" : "light")));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> out = shotFolder(argc, argv, "lesson_screenshots");
    if (!out)
        return 2;
    QTemporaryDir folder;
    vl::SettingsSuite settings(folder.filePath("standard.json"));
    vl::SettingsSuite::setStandardForTesting(&settings);
    learnSome(KanaBrain::shared().natureDataByType());
    for (const QString language : {"base", "en", "tc"}) {
        for (const bool dark : {false, true})
            shoot(*out, language, dark);
    }
    vl::SettingsSuite::setStandardForTesting(nullptr);
    return 0;
}
