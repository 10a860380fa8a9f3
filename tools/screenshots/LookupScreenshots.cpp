// Pictures of the lookup tab as the program shows it (the tab bar, the
// switch in the navigation bar) on each of its children, with a word book of
// real words of every kind (kanji with its reading, katakana, hiragana, a
// word with a 3D scene), the date picker open, and the page a word opens, in
// each interface language and appearance:
//   lookup_screenshots <output folder>
// Run it through tools/screenshots/lookup.sh (a virtual X server, an empty
// progress store of its own).

#include "ScreenshotSupport.h"

#include <Appearance.h>
#include <MainStoryboard.h>
#include <NumbersAndDateController.h>
#include <QuickLookupController.h>
#include <SegmentedControl.h>
#include <VLPickerView.h>
#include <Strings.h>
#include <VLDataManager.h>
#include <VLFloatingTabBar.h>
#include <VLNavigationController.h>
#include <VLTabBarController.h>
#include <WordbookController.h>

#include <QApplication>

namespace {

constexpr int wordsOfEachKind = 3;

// A few words of each way of writing, and one with a scene, answered once each.
void fillWordBook() {
    int kanji = 0, katakana = 0, hiragana = 0, scene = 0;
    for (const KanaWord& word : contentWords()) {
        int& count = word.hasScene ? scene : word.katakana ? katakana : word.kanji ? kanji : hiragana;
        if (count >= (word.hasScene ? 1 : wordsOfEachKind))
            continue;
        ++count;
        const Question question("shot", std::nullopt, QuestionType::choice, {}, QuestionData(word),
                                LangKind::hiragana, LangKind::chinese, QuestionCategory::word);
        if (!VLDataManager::shared().recordTraining(question, AnswerStatus::right, 1.0))
            qFatal("cannot record the word %s", qPrintable(word.romaji));
    }
}

QuickLookupController* lookupIn(VLTabBarController& tabs) {
    auto* navigation = qobject_cast<vl::NavigationController*>(tabs.selectedViewController());
    return navigation ? qobject_cast<QuickLookupController*>(navigation->viewControllers().value(0)) : nullptr;
}

void shoot(const QDir& folder, QWidget& window, const QString& name, const QString& variant) {
    settle(600);
    savePicture(grabOnScreen(window), folder.filePath(QStringLiteral("lookup-%1-%2.png").arg(name, variant)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = shotFolder(argc, argv, "lookup_screenshots");
    if (!folder)
        return 2;
    fillWordBook();
    for (const char* language : {"base", "en", "tc"}) {
        for (bool dark : {false, true}) {
            vl::Strings::setTableForTesting(language);
            vl::Appearance::setDarkForTesting(dark);
            const QString variant = QStringLiteral("%1-%2").arg(language, dark ? "dark" : "light");
            std::unique_ptr<vl::Screen> window(MainStoryboard::instantiateInitialViewController());
            auto* tabs = qobject_cast<VLTabBarController*>(window.get());
            window->resize(1366, 768);
            window->show();
            // As a click on the floating bar's third item chooses it.
            tabs->tabBarView()->setSelectedIndex(2);
            QuickLookupController* lookup = lookupIn(*tabs);
            if (!lookup)
                qFatal("the third tab holds no lookup screen");
            shoot(*folder, *window, QStringLiteral("numbers"), variant);
            // The picker open on the longest month name, the card following it.
            if (auto* numbers = qobject_cast<NumbersAndDateController*>(lookup->numbersAndDateController())) {
                numbers->collectionView()->selectItem({NumbersAndDateController::dateSection, 0});
                numbers->datePickerView()->setCurrentDate(QuickLookTime{9, 30});
                numbers->datePickerView()->notifyCallback();
                shoot(*folder, *window, QStringLiteral("numbers-picker"), variant);
                numbers->datePickerView()->confirmButtonClicked();
            }
            lookup->segmentedControl()->chooseSegment(1);
            shoot(*folder, *window, QStringLiteral("wordbook"), variant);
            if (qstrcmp(language, "en") == 0) {
                lookup->wordbookController()->openWord(0);
                shoot(*folder, *window, QStringLiteral("word-page"), variant);
            }
        }
    }
    return 0;
}
