#pragma once

#include "PlacedWidget.h"
#include "WatchedFiles.h"
#include "WidgetPlacements.h"

#include <StaticConfiguration.h>

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

// The widgets on the desktop: restores the saved ones, places and removes
// widgets, keeps their places, passes the program's reload requests to the
// widgets of that kind, and has the widgets that failed ask again as soon as
// their database is there.
class WidgetHost : public QObject {
    Q_OBJECT
public:
    // The part of the desktop that windows may cover, without its panels.
    using AvailableArea = std::function<QRect()>;

    WidgetHost(QList<StaticConfiguration> bundle, WidgetPlacements& store, const PlacedWidget::Services& services,
               QObject* parent = nullptr);
    ~WidgetHost() override;

    const QList<StaticConfiguration>& bundle() const { return m_bundle; }
    const std::vector<PlacedWidget*>& widgets() const { return m_widgets; }
    const PlacedWidget::Services& services() const { return m_services; }

    // Shows every saved widget the bundle has; others are kept in the record.
    void restore();
    void add(const QString& kind, WidgetFamily family);
    void remove(PlacedWidget* widget);
    // A reload request from the program: every placed widget of `kind` asks anew.
    void reload(const QString& kind);
    // Tests put the widgets on a desktop of their own; the primary screen's by default.
    void setAvailableArea(AvailableArea area) { m_area = std::move(area); }

    // How long a record that could not be saved waits before it is tried again.
    static constexpr double saveRetrySeconds = 60;

signals:
    void widgetsChanged();
    void galleryRequested();

private:
    PlacedWidget* place(const StaticConfiguration& widget, WidgetFamily family, QPoint position);
    QPoint freePosition(WidgetFamily family) const;
    void save();
    void retryFailedTimelines();

    QList<StaticConfiguration> m_bundle;
    WidgetPlacements& m_store;
    PlacedWidget::Services m_services;
    std::vector<PlacedWidget*> m_widgets;
    QList<WidgetPlacement> m_unknown;
    AvailableArea m_area;
    WatchedFiles m_database;
    bool m_unsaved = false;
    bool m_saveRetryPending = false;
};
