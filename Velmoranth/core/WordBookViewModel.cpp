/*
 * Reads the learned-word statuses from the progress store, gathers their word ids, fetches those
 * words from KanaBrain and reverses the fetched list before replacing `words`.
 */
#include "WordBookViewModel.h"

#include "KanaBrain.h"
#include "VLDataManager.h"

#include <algorithm>

WordBookViewModel::WordBookViewModel() {
    loadWords();
}

bool WordBookViewModel::loadWords() {
    const std::optional<QList<KanaStatus>> statuses = VLDataManager::fetchLearnedWordStatuses();
    if (!statuses)
        return false;
    QList<int> ids;
    for (const KanaStatus& status : *statuses) {
        // Statuses with no word id name a kana rather than a word, so they add nothing to the word
        // book.
        if (status.wordID)
            ids.append(int(*status.wordID));
    }
    QList<KanaWord> found = KanaBrain::shared().fetchAllWords(ids);
    std::reverse(found.begin(), found.end());
    words = std::move(found);
    m_loaded = true;
    return true;
}
