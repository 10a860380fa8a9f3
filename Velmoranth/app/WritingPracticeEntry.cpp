/*
 * Opens the stroke screen for a kana named by an environment variable. The name is looked up in
 * the screen's own kana list, and the script is chosen by which field matched.
 */
#include "WritingPracticeEntry.h"

#include "Console.h"
#include "NavigationController.h"
#include "StrokeViewController.h"

#include <optional>
#include <utility>

namespace {

// Within each row katakana is tested first, then hiragana or romaji, and the first row that
// matches in any field wins.
std::optional<std::pair<KanaData, KanaListType>> find(const QList<KanaData>& kanas, const QString& name) {
    for (const KanaData& kana : kanas) {
        if (kana.katakana == name)
            return std::pair{kana, KanaListType::katakana};
        if (kana.hiragana == name || kana.romaji == name)
            return std::pair{kana, KanaListType::hiragana};
    }
    return std::nullopt;
}

}  // namespace

void WritingPracticeEntry::openIfAsked(vl::Screen& presenter) {
    const QString name = qEnvironmentVariable("VELMORANTH_OPEN_WRITING");
    if (name.isEmpty())
        return;
    // The screen is made before the lookup because its kana list is the one searched. On a miss it
    // is deleted here, since it was never handed to a presenter.
    auto* screen = new StrokeViewController;
    const auto found = find(screen->allKanas(), name);
    if (!found) {
        vl::Console::standard().print("no kana to practise named " + name);
        delete screen;
        return;
    }
    screen->setCurrentKanaType(found->second);
    screen->setCurrentKana(found->first);
    presenter.present(new vl::NavigationController(screen), false);
}
