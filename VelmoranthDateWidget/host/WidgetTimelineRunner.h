#pragma once

#include <Clock.h>
#include <Console.h>
#include <Scheduler.h>
#include <TimelineProvider.h>

#include <QObject>

// Runs one placed widget's timelines: asks the provider for a timeline,
// shows each entry from its date on, asks again once the last entry's date
// has passed, and at once on a reload request. A provider that fails leaves
// no entry (the widget shows an empty card), says why in one console line and
// is asked again after an hour or at the next reload request.
class WidgetTimelineRunner : public QObject {
    Q_OBJECT
public:
    WidgetTimelineRunner(QString kind, TimelineProvider& provider, const vl::Clock& clock, vl::Scheduler& scheduler,
                         vl::Console& console, QObject* parent = nullptr);

    // Asks for a timeline now, the first or a fresh one.
    void reload();

    const QString& kind() const { return m_kind; }
    // The entry shown now; null before the first timeline and after a failure.
    const TimelineEntryPointer& currentEntry() const { return m_current; }
    const Timeline& timeline() const { return m_timeline; }

    // The longest the runner waits before it looks at the clock again, so a
    // clock that jumps (a suspended machine, a changed time zone) is noticed.
    static constexpr double recheckSeconds = 60;
    static constexpr double failureRetrySeconds = 3600;

signals:
    void entryChanged();

private:
    void update();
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
};
