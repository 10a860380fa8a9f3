#pragma once

#include "WidgetPlacement.h"
#include "WidgetTimelineRunner.h"
#include "WidgetWindow.h"

#include <StaticConfiguration.h>

#include <QObject>

#include <memory>

// One widget on the desktop: its own provider and timeline, and the window
// that shows the entry due now.
class PlacedWidget : public QObject {
    Q_OBJECT
public:
    struct Services {
        const vl::Clock& clock;
        vl::Scheduler& scheduler;
        vl::RandomSource& random;
        vl::Console& console;
    };

    PlacedWidget(StaticConfiguration widget, WidgetFamily family, QPoint position, const Services& services,
                 QObject* parent = nullptr);

    const StaticConfiguration& widget() const { return m_widget; }
    WidgetFamily family() const { return m_family; }
    WidgetTimelineRunner& runner() { return m_runner; }
    WidgetWindow& window() { return m_window; }
    WidgetPlacement placement() const;

    // Shows the window and asks for the first timeline.
    void start();

private:
    void showCurrentEntry();

    StaticConfiguration m_widget;
    WidgetFamily m_family;
    vl::Console& m_console;
    std::unique_ptr<TimelineProvider> m_provider;
    WidgetTimelineRunner m_runner;
    WidgetWindow m_window;
};
