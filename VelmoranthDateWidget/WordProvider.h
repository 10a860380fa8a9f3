#pragma once

#include "TimelineProvider.h"

#include <Clock.h>
#include <RandomSource.h>

// The word widget's timelines: one of the learner's words an hour beside the
// date, from a list shuffled anew at every request.
class WordProvider : public TimelineProvider {
public:
    explicit WordProvider(const vl::Clock& clock = vl::Clock::system(),
                          vl::RandomSource& random = vl::RandomSource::system())
        : m_clock(clock), m_random(random) {}

    TimelineEntryPointer placeholder() override;
    // A random word of the whole table, whatever the learner's list holds.
    void getSnapshot(const std::function<void(TimelineEntryPointer)>& completion) override;
    // Entry h shows word h of the shuffled list, or its first word past the
    // list's end; a midnight entry keeps the word of the hour it falls in.
    void getTimeline(const std::function<void(Timeline)>& completion) override;

private:
    const vl::Clock& m_clock;
    vl::RandomSource& m_random;
};
