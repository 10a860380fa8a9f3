#include "LearningWordsHandOff.h"

#include "UserDefaults.h"
#include "UserDefaultsKeys.h"
#include "WordBookViewModel.h"

#include <SettingsSuite.h>
#include <WidgetTimelines.h>

namespace {
const QString wordWidgetKind = QStringLiteral("com.velmoranth.word");
}

// The work runs on the calling thread: the caller waits for it either way,
// and the store then stays on the one thread that uses it.
void syncLearningWordsToWidget() {
    writeLearningWordsForWidget();
}

void writeLearningWordsForWidget() {
    vl::SettingsSuite* shared = sharedDefaults();
    if (!shared)
        return;
    WordBookViewModel wordBook;
    if (!wordBook.hasLoaded())
        return;
    QList<int> ids;
    for (const KanaWord& word : wordBook.words)
        ids.append(word.id);
    shared->setIntList(UserDefaultsKeys::userLearningWords, ids);
    // The widget reads the file when asked to reload, so the words must be
    // on disk first.
    shared->flush();
    vl::WidgetTimelines::shared().reloadTimelines(wordWidgetKind);
}
