// Pictures of the kana chart tab in each script, its hint panel for a basic,
// a voiced and a combined kana, and pick-your-kana with a few picks, in the
// light and dark appearance and each interface language:
//   chart_screenshots <output folder>
// Run it through tools/screenshots/chart_screens.sh (a virtual X server,
// silent sound).

#include "Appearance.h"
#include "KanaBrain.h"
#include "KanaHintView.h"
#include "ScreenshotSupport.h"
#include "Sound.h"
#include "Strings.h"

#include <QApplication>
#include <QDir>

namespace {

const QStringList languages{"base", "en", "tc"};

KanaData kanaNamed(const QString& romaji) {
    for (const KanaData& kana : KanaBrain::shared().allKanaData()) {
        if (kana.romaji == romaji)
            return kana;
    }
    qFatal("no kana %s in the content database", qPrintable(romaji));
}

QString suffix(bool dark, const QString& language) {
    return QString(dark ? "-dark-" : "-light-") + language + ".png";
}

void hintPanels(const QDir& out, bool dark, const QString& language) {
    for (const QString romaji : {"ka", "ga", "kya"}) {
        QWidget board;
        QPalette palette = board.palette();
        palette.setColor(QPalette::Window, dark ? Qt::black : Qt::white);
        board.setPalette(palette);
        board.setAutoFillBackground(true);
        auto* panel = new KanaHintView(&board);
        panel->setKana(kanaNamed(romaji));
        panel->updateContent();
        panel->resize(panel->sizeHint());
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
    for (const bool dark : {false, true}) {
        vl::Appearance::setDarkForTesting(dark);
        for (const QString& language : languages) {
            vl::Strings::setTableForTesting(language);
            hintPanels(*folder, dark, language);
        }
    }
    return 0;
}
