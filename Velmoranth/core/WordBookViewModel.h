#pragma once

#include "KanaWord.h"

#include <QList>

// The learner's word book: every word with a review record, each once, by
// descending id. The word book and lookup screens keep one each; the hand-off
// to the widget makes one and drops it.
class WordBookViewModel {
public:
    // Loads the words at once.
    WordBookViewModel();

    // Replaces `words` with the current word book. When the progress store
    // cannot be read, `words` keeps what it held and the result is false.
    bool loadWords();
    // True once a load has read the store, so that an empty list means an
    // empty word book rather than an unreadable store.
    bool hasLoaded() const { return m_loaded; }

    QList<KanaWord> words;

private:
    bool m_loaded = false;
};
