#include "WidgetTimelineRunner.h"

#include <algorithm>
#include <exception>

WidgetTimelineRunner::WidgetTimelineRunner(QString kind, TimelineProvider& provider, const vl::Clock& clock,
                                           vl::Scheduler& scheduler, vl::Console& console, QObject* parent)
    : QObject(parent),
      m_kind(std::move(kind)),
      m_provider(provider),
      m_clock(clock),
      m_scheduler(scheduler),
      m_console(console) {}

void WidgetTimelineRunner::reload() {
    m_timeline = {};
    update();
}

void WidgetTimelineRunner::update() {
    ++m_generation;
    const QDateTime now = m_clock.now();
    if (m_timeline.entries.isEmpty() ||
        (m_timeline.policy == TimelineReloadPolicy::atEnd && now >= m_timeline.entries.last()->date))
        requestTimeline();
    if (m_timeline.entries.isEmpty()) {
        show(nullptr);
        lookAgainIn(failureRetrySeconds);
        return;
    }
    const auto& entries = m_timeline.entries;
    auto next = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry->date > now; });
    show(next == entries.begin() ? entries.first() : *(next - 1));
    // Past the end even of a fresh timeline: its provider's clock lags; look
    // again later rather than ask it over and over.
    if (next == entries.end())
        lookAgainIn(recheckSeconds);
    else
        lookAgainIn(std::min(now.msecsTo((*next)->date) / 1000.0, recheckSeconds));
}

void WidgetTimelineRunner::requestTimeline() {
    try {
        m_timeline = {};
        m_provider.getTimeline([this](Timeline timeline) { m_timeline = std::move(timeline); });
        if (m_timeline.entries.isEmpty())
            m_console.log(QStringLiteral("widget %1: its timeline holds no entry").arg(m_kind));
    } catch (const std::exception& failure) {
        m_timeline = {};
        m_console.log(QStringLiteral("widget %1 cannot make its timeline: %2").arg(m_kind, failure.what()));
    }
}

void WidgetTimelineRunner::show(TimelineEntryPointer entry) {
    if (entry == m_current)
        return;
    m_current = std::move(entry);
    emit entryChanged();
}

void WidgetTimelineRunner::lookAgainIn(double seconds) {
    m_scheduler.after(seconds, this, [this, generation = m_generation] {
        if (generation == m_generation)
            update();
    });
}
