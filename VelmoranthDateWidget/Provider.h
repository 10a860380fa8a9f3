#pragma once

#include "TimelineProvider.h"

#include <Clock.h>

// The date widget's timelines: the current moment, then one entry an hour
// for four hours (and one at a midnight between them), asked again at the end.
class Provider : public TimelineProvider {
public:
    explicit Provider(const vl::Clock& clock = vl::Clock::system()) : m_clock(clock) {}

    TimelineEntryPointer placeholder() override;
    void getSnapshot(const std::function<void(TimelineEntryPointer)>& completion) override;
    void getTimeline(const std::function<void(Timeline)>& completion) override;

private:
    const vl::Clock& m_clock;
};
