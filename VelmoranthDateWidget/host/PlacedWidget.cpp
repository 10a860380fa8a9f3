/*
 * Connects one placed widget's provider, timeline runner and window. The runner takes timelines
 * from the provider this object owns, and each entryChanged redraws the window's card. start()
 * shows an empty card first and then asks the runner for the first timeline.
 */
#include "PlacedWidget.h"

#include "WidgetCard.h"

#include <exception>

PlacedWidget::PlacedWidget(StaticConfiguration widget, WidgetFamily family, QPoint position, const Services& services,
                           QObject* parent)
    : QObject(parent),
      m_widget(std::move(widget)),
      m_family(family),
      m_console(services.console),
      m_provider(m_widget.provider(services.clock, services.random)),
      m_runner(m_widget.kind, *m_provider, services.clock, services.scheduler, services.console),
      m_window(WidgetCard::size(family), m_widget.description) {
    m_window.move(position);
    connect(&m_runner, &WidgetTimelineRunner::entryChanged, this, &PlacedWidget::showCurrentEntry);
}

WidgetPlacement PlacedWidget::placement() const { return {m_widget.kind, widgetFamilyName(m_family), m_window.pos()}; }

void PlacedWidget::start() {
    m_window.setCard(WidgetCard::empty(m_family, m_window.devicePixelRatioF()));
    m_window.show();
    m_runner.reload();
}

void PlacedWidget::showCurrentEntry() {
    const qreal scale = m_window.devicePixelRatioF();
    const TimelineEntryPointer& entry = m_runner.currentEntry();
    // With no current entry, or one whose card throws while drawing, the window shows an empty
    // card rather than keeping the previous one.
    if (!entry) {
        m_window.setCard(WidgetCard::empty(m_family, scale));
        return;
    }
    try {
        m_window.setCard(WidgetCard::render(m_widget, *entry, m_family, scale));
    } catch (const std::exception& failure) {
        m_console.log(QStringLiteral("widget %1 cannot draw its entry: %2").arg(m_widget.kind, failure.what()));
        m_window.setCard(WidgetCard::empty(m_family, scale));
    }
}
