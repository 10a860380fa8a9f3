/*
 * Builds the word widget's entries, each pairing a moment with its calendar from
 * requireCalenderCombile and at most one word. The placeholder has no word. The snapshot picks
 * from the whole table in the shared database. The timeline uses the list from learningWords and
 * passes one entry per moment from timelineMoments to the completion in a single call.
 */
#include "WordProvider.h"

#include "DatabaseManager.h"
#include "learningWords.h"
#include "makeCalenderCombile.h"
#include "SimpleWordEntry.h"
#include "TimelineMoments.h"

#include <ListPicking.h>

TimelineEntryPointer WordProvider::placeholder() {
    const QDateTime now = m_clock.now().toLocalTime();
    return std::make_shared<SimpleWordEntry>(now, requireCalenderCombile(now), std::nullopt);
}

void WordProvider::getSnapshot(const std::function<void(TimelineEntryPointer)>& completion) {
    const QDateTime now = m_clock.now().toLocalTime();
    const CalenderCombile calendar = requireCalenderCombile(now);
    QList<KanaWord> words = DatabaseManager::shared().loadWords({});
    // The list is shuffled and an index is still drawn at random, so each snapshot may show a
    // different word; an empty table leaves the entry without one.
    shuffle(words, m_random);
    std::optional<KanaWord> word;
    if (!words.isEmpty())
        word = words[qsizetype(m_random.below(quint64(words.size())))];
    completion(std::make_shared<SimpleWordEntry>(now, calendar, word));
}

void WordProvider::getTimeline(const std::function<void(Timeline)>& completion) {
    const QList<KanaWord> words = learningWords(m_random);
    Timeline timeline;
    for (const TimelineMoment& moment : timelineMoments(m_clock.now())) {
        std::optional<KanaWord> word;
        if (!words.isEmpty())
            word = moment.hour < words.size() ? words[moment.hour] : words.first();
        timeline.entries << std::make_shared<SimpleWordEntry>(moment.date, requireCalenderCombile(moment.date), word);
    }
    completion(std::move(timeline));
}
