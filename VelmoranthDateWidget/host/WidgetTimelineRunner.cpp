/*
 * Keeps one widget's shown entry in step with the clock. update is the single pass that drops a
 * stale timeline, asks the provider when needed, shows the entry now in force and schedules the
 * next pass. Each pass bumps a generation, so a wait scheduled by an earlier pass does nothing
 * once a newer pass has run.
 */
#include "WidgetTimelineRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

WidgetTimelineRunner::WidgetTimelineRunner(QString kind, TimelineProvider& provider, const vl::Clock& clock,
                                           vl::Scheduler& scheduler, vl::Console& console, QObject* parent)
    : QObject(parent),
      m_kind(std::move(kind)),
      m_provider(provider),
      m_clock(clock),
      m_scheduler(scheduler),
      m_console(console) {}

void WidgetTimelineRunner::reload() {
    // Emptying the timeline is what makes update ask the provider now.
    m_timeline = {};
    update();
}

void WidgetTimelineRunner::retryIfFailed() {
    if (m_timeline.entries.isEmpty())
        reload();
}

void WidgetTimelineRunner::update() {
    ++m_generation;
    const QDateTime now = m_clock.now();
    if (clockJumped(now))
        m_timeline = {};
    // An atEnd timeline is replaced once now reaches its last entry's date: with entries at 9:00
    // and 12:00, a look at 12:00 asks anew.
    if (m_timeline.entries.isEmpty() ||
        (m_timeline.policy == TimelineReloadPolicy::atEnd && now >= m_timeline.entries.last()->date))
        requestTimeline();
    if (m_timeline.entries.isEmpty()) {
        show(nullptr);
        lookAgainIn(m_retrySeconds);
        // Waits grow 60, 120, 240 s and so on, and stay at 3600 once doubling would pass it.
        m_retrySeconds = std::min(m_retrySeconds * 2, longestRetrySeconds);
        return;
    }
    m_retrySeconds = firstRetrySeconds;
    const auto& entries = m_timeline.entries;
    // next is the first entry still to come. The last entry dated at or before now is shown, or
    // the first one when all lie ahead. The next wake is at next's date but at most a minute away,
    // so an entry 30 s ahead gives a 30 s wait.
    auto next = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry->date > now; });
    show(next == entries.begin() ? entries.first() : *(next - 1));
    // Past the end even of a fresh timeline: its provider's clock lags; look
    // again later rather than ask it over and over.
    if (next == entries.end())
        lookAgainIn(recheckSeconds);
    else
        lookAgainIn(std::min(now.msecsTo((*next)->date) / 1000.0, recheckSeconds));
}

// The monotonic clock stands still while the machine sleeps and never moves
// when the time is set, so the wall clock's lead over it since the last look
// is how far the time jumped.
bool WidgetTimelineRunner::clockJumped(const QDateTime& now) {
    const Look look{now, m_clock.monotonicSeconds()};
    // The look is recorded even when no jump is judged, so the next comparison measures from this
    // one. A first look, or one with no timeline held, never counts as a jump.
    const std::optional<Look> last = std::exchange(m_lastLook, look);
    if (!last || m_timeline.entries.isEmpty())
        return false;
    // Example: 7200 s of wall time against 100 s of monotonic time gives a lead of 7100 s, past
    // forwardJumpSeconds, so it counts as a jump.
    const double lead = last->wall.msecsTo(now) / 1000.0 - (look.monotonic - last->monotonic);
    if (lead >= -backwardJumpSeconds && lead <= forwardJumpSeconds)
        return false;
    m_console.log(QStringLiteral("widget %1: the clock moved by %2 s; asking for a new timeline")
                      .arg(m_kind)
                      .arg(qRound64(lead)));
    return true;
}

void WidgetTimelineRunner::requestTimeline() {
    QString failure;
    try {
        // Cleared first, so a callback that has not come by the time getTimeline returns leaves no
        // entry rather than the old timeline.
        m_timeline = {};
        m_provider.getTimeline([this](Timeline timeline) { m_timeline = std::move(timeline); });
        if (m_timeline.entries.isEmpty())
            failure = QStringLiteral("widget %1: its timeline holds no entry").arg(m_kind);
    } catch (const std::exception& problem) {
        m_timeline = {};
        failure = QStringLiteral("widget %1 cannot make its timeline: %2").arg(m_kind, problem.what());
    }
    // A success stores an empty failure, so the same failure coming back after it is told again.
    if (!failure.isEmpty() && failure != m_toldFailure)
        m_console.log(failure);
    m_toldFailure = failure;
}

void WidgetTimelineRunner::show(TimelineEntryPointer entry) {
    // Only a different entry emits, so passes that land on the same entry send nothing.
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
