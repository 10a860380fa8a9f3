#pragma once

#include <Clock.h>
#include <Console.h>
#include <Scheduler.h>
#include <TimelineProvider.h>

#include <QObject>

#include <optional>

// Runs one placed widget's timelines: asks the provider for a timeline,
// shows each entry from its date on, asks again once the last entry's date
// has passed, at once on a reload request, and at once when the wall clock
// jumps. A provider that fails leaves no entry (the widget shows an empty
// card), says why in one console line and is asked again after a minute,
// then after longer and longer waits up to an hour, or at the next reload
// request.
class WidgetTimelineRunner : public QObject {
    Q_OBJECT
public:
    WidgetTimelineRunner(QString kind, TimelineProvider& provider, const vl::Clock& clock, vl::Scheduler& scheduler,
                         vl::Console& console, QObject* parent = nullptr);

    // Asks for a timeline now, the first or a fresh one.
    void reload();
    // Asks now when the last request failed (its database has come back);
    // a working timeline is kept.
    void retryIfFailed();

    const QString& kind() const { return m_kind; }
    // The entry shown now; null before the first timeline and after a failure.
    const TimelineEntryPointer& currentEntry() const { return m_current; }
    const Timeline& timeline() const { return m_timeline; }

    // The longest the runner waits before it looks at the clock again, so a
    // clock that jumps (a suspended machine, a changed time) is noticed.
    static constexpr double recheckSeconds = 60;
    // A failed request is asked again after the first wait, each later wait
    // twice the one before, up to the longest.
    static constexpr double firstRetrySeconds = 60;
    static constexpr double longestRetrySeconds = 3600;
    // Between two looks the wall clock should move as the monotonic one does.
    // Set back by more than the first, or ahead by more than the second (the
    // machine slept, or the time was set), the timeline is asked for anew:
    // the one held was made for another time.
    static constexpr double backwardJumpSeconds = 60;
    static constexpr double forwardJumpSeconds = 3600;

signals:
    void entryChanged();

private:
    struct Look {
        QDateTime wall;
        double monotonic;
    };

    void update();
    bool clockJumped(const QDateTime& now);
    void requestTimeline();
    void show(TimelineEntryPointer entry);
    void lookAgainIn(double seconds);

    QString m_kind;
    TimelineProvider& m_provider;
    const vl::Clock& m_clock;
    vl::Scheduler& m_scheduler;
    vl::Console& m_console;
    Timeline m_timeline;
    TimelineEntryPointer m_current;
    quint64 m_generation = 0;
    std::optional<Look> m_lastLook;
    double m_retrySeconds = firstRetrySeconds;
    // The failure last told, so a failure that lasts is told once.
    QString m_toldFailure;
};
