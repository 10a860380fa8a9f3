// Pictures of the scene impression page for a few words, as a session shows
// them, and a sheet of every word's scene on its own:
//   scene_screenshots <output folder>
// Run it through tools/screenshots/scene_screens.sh (a virtual X server,
// English texts, silent sound).

#include "KanaBrain.h"
#include "SceneModule.h"
#include "MemoWordImpressionViewController.h"
#include "ScreenshotSupport.h"
#include "Sound.h"
#include "WordSceneView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>


namespace {

constexpr QSize windowSize(1366, 768);
constexpr int sheetColumns = 4;
constexpr int sheetCell = 300;

// Polls up to 100 times with a 100 ms settle between checks, so a scene gets roughly ten seconds
// to report it is fitted before qFatal ends the run. The closing settle gives the fitted scene
// time to paint before the caller grabs the screen.
void waitForFit(WordSceneView* view) {
    for (int tries = 0; tries < 100 && !view->isFitted(); ++tries)
        settle(100);
    if (!view->isFitted())
        qFatal("the scene was never drawn");
    settle();
}

// Keeps the content words whose hasScene is set, in the order contentWords returns them. The sheet
// lays its cells out in this same order.
QList<KanaWord> wordsWithScenes() {
    QList<KanaWord> result;
    for (const KanaWord& word : contentWords())
        if (word.hasScene)
            result << word;
    return result;
}

// Builds one impression screen on its own, sized like a laptop window. It waits for the scene
// inside to be fitted, then grabs the picture from the screen, because the 3D scene draws in a
// window of its own.
void page(const KanaWord& word, VLStyle style, const QString& path) {
    MemoWordImpressionViewController screen;
    screen.setStyle(style);
    screen.bgImageView()->setImage(style.palette().backgroundImage);
    screen.setMode(MemoMode::spell);
    screen.setQuestion(Question(QStringLiteral("screenshot"), std::nullopt, QuestionType::impression, {}, word,
                                LangKind::hiragana, LangKind::katakana, QuestionCategory::word));
    screen.resize(windowSize);
    screen.show();
    // Grabbing before the impression scene is fitted could capture an empty or half-placed scene.
    waitForFit(screen.impressionScene());
    savePicture(grabOnScreen(screen), path);
}

void sheet(const QList<KanaWord>& words, const QString& path) {
    // Ceiling division, so a partly filled last row still gets room: 13 words in 4 columns give
    // (13 + 3) / 4 = 4 rows.
    const int rows = int(words.size() + sheetColumns - 1) / sheetColumns;
    QWidget board;
    const QColor background(0xe9, 0xef, 0xe9);
    board.setStyleSheet(QStringLiteral("background: %1").arg(background.name()));
    // A one-pixel backdrop in the board's colour lets each scene's own window blend with the
    // stylesheet background around it.
    QImage ground(1, 1, QImage::Format_RGB32);
    ground.fill(background);
    board.resize(sheetColumns * sheetCell, rows * sheetCell);
    QList<WordSceneView*> views;
    for (int i = 0; i < words.size(); ++i) {
        // Each view is a child of board and goes away with it. A null view is treated as the scene
        // module being absent and ends the run.
        WordSceneView* view = SceneModule::makeView(vl::Console::standard(), vl::Clock::system(), &board);
        if (!view)
            qFatal("the 3D scene module is missing");
        view->setBackdrop(ground);
        // Cell i sits at column i % 4 and row i / 4. For example, i = 5 lands at x 300, y 300, in
        // a 300 by 300 cell.
        view->widget()->setGeometry((i % sheetColumns) * sheetCell, (i / sheetColumns) * sheetCell, sheetCell, sheetCell);
        view->setupCamera();
        view->loadWordScene(*words[i].sceneName);
        views << view;
    }
    // All views are created and loading before the board shows. The waits then run in order, so
    // later scenes keep loading while an earlier one is being waited for.
    board.show();
    for (WordSceneView* view : views)
        waitForFit(view);
    savePicture(grabOnScreen(board), path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A wrong argument count or a folder that cannot be made gives exit code 2; shotFolder has
    // already printed the reason.
    const std::optional<QDir> folder = shotFolder(argc, argv, "scene_screenshots");
    if (!folder)
        return 2;
    const QDir& out = *folder;
    // Every URL gets an empty player pointer.
    Sound::setPlayerKind([](const QUrl&) { return std::unique_ptr<Player>(); });

    const QList<KanaWord> words = wordsWithScenes();
    // Each entry pairs a word's romaji with a style, and the output is named after the romaji, for
    // example scene-ringo.png.
    const struct {
        const char* romaji;
        VLStyle style;
    } shots[] = {{"ringo", VLStyle::green}, {"buta", VLStyle::red}, {"tokei", VLStyle::dark}};
    for (const auto& shot : shots) {
        // A romaji that matches no scene word writes no picture and raises no error.
        for (const KanaWord& word : words)
            if (word.romaji == QLatin1String(shot.romaji))
                page(word, shot.style, out.filePath(QString("scene-%1.png").arg(shot.romaji)));
    }
    sheet(words, out.filePath("scenes-all.png"));
    return 0;
}
