/*
 * Reads the stored word-book ids from the app-group defaults, loads those words from the shared
 * database and shuffles them with the given random source.
 */
#include "learningWords.h"

#include "DatabaseManager.h"
#include "groupDefaults.h"

#include <ListPicking.h>
#include <SettingsSuite.h>
#include <UserDefaultsKeys.h>

QList<KanaWord> learningWords(vl::RandomSource& random) {
    const vl::SettingsSuite* defaults = groupDefaults();
    if (!defaults)
        return {};
    const std::optional<QList<int>> ids = defaults->intListValue(UserDefaultsKeys::userLearningWords);
    if (!ids)
        return {};
    QList<KanaWord> words = DatabaseManager::shared().loadWords(*ids);
    shuffle(words, random);
    return words;
}
