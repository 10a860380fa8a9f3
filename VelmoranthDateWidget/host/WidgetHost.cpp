/*
 * Owns the placed widgets through raw pointers. restore makes them from the store's record, add
 * places one at a free spot, and remove takes one away. add and remove save and emit
 * widgetsChanged only when they change something; restore always emits but saves only when the
 * store skipped entries. Saved entries the bundle cannot show are kept in m_unknown and written
 * back with every save. A change at any of the database's possible paths makes every widget retry
 * a failed timeline.
 */
#include "WidgetHost.h"

#include "WidgetCard.h"
#include "freeSpot.h"

#include <DatabaseManager.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int screenMargin = 24;
constexpr int widgetGap = 12;

QRect primaryArea() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1366 by 768 area at the origin is assumed.
    return primary ? primary->availableGeometry() : QRect(0, 0, 1366, 768);
}

// A saved place no screen shows any more (a monitor gone) comes back onto
// the primary screen.
QPoint onScreen(QPoint position, QSize size) {
    const QRect wanted(position, size);
    for (const QScreen* screen : QGuiApplication::screens()) {
        // A place is kept as saved when its centre lies in any screen's available area.
        if (screen->availableGeometry().contains(wanted.center()))
            return position;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return position;
    const QRect area = primary->availableGeometry();
    // Here the area's right edge is inclusive, so an area from 0 to 1365 wide caps a 170 wide
    // widget at x 1195; a saved x of 2000 becomes 1195. The max keeps the clamp valid when the
    // widget is wider than the area.
    return {std::clamp(position.x(), area.left(), std::max(area.left(), area.right() - size.width())),
            std::clamp(position.y(), area.top(), std::max(area.top(), area.bottom() - size.height()))};
}

}  // namespace

WidgetHost::WidgetHost(QList<StaticConfiguration> bundle, WidgetPlacements& store,
                       const PlacedWidget::Services& services, QObject* parent)
    : QObject(parent),
      m_bundle(std::move(bundle)),
      m_store(store),
      m_services(services),
      m_area(primaryArea),
      m_database(DatabaseManager::shared().possiblePaths(), services.console) {
    connect(&m_database, &WatchedFiles::changed, this, &WidgetHost::retryFailedTimelines);
}

WidgetHost::~WidgetHost() {
    // m_widgets owns its widgets outright; whatever remove took out was handed to deleteLater and
    // is no longer in the list.
    for (PlacedWidget* widget : m_widgets)
        delete widget;
}

void WidgetHost::restore() {
    bool skipped = false;
    for (const WidgetPlacement& placement : m_store.load(&skipped)) {
        const auto widget = std::find_if(m_bundle.cbegin(), m_bundle.cend(), [&](const StaticConfiguration& known) {
            return known.kind == placement.kind;
        });
        const std::optional<WidgetFamily> family = widgetFamilyNamed(placement.family);
        // A kind missing from the bundle, a family name that does not parse, and a family the
        // widget does not support are all kept unchanged.
        if (widget == m_bundle.cend() || !family || !widget->supportedFamilies.contains(*family)) {
            m_unknown << placement;
            continue;
        }
        place(*widget, *family, onScreen(placement.position, WidgetCard::size(*family)));
    }
    if (!m_unknown.isEmpty()) {
        QStringList names;
        for (const WidgetPlacement& placement : std::as_const(m_unknown))
            names << placement.family + QLatin1Char(' ') + placement.kind;
        names.removeDuplicates();
        m_services.console.log(QStringLiteral("widgets: %1 saved widgets are not here (%2); their places are kept")
                                   .arg(m_unknown.size())
                                   .arg(names.join(QStringLiteral(", "))));
    }
    // What was left out is left out once: the record is written without it.
    if (skipped)
        save();
    emit widgetsChanged();
}

void WidgetHost::add(const QString& kind, WidgetFamily family) {
    for (const StaticConfiguration& widget : std::as_const(m_bundle)) {
        if (widget.kind == kind && widget.supportedFamilies.contains(family)) {
            // The first bundle entry with this kind and family wins; an unknown pair does nothing
            // and emits nothing.
            place(widget, family, freePosition(family));
            save();
            emit widgetsChanged();
            return;
        }
    }
}

void WidgetHost::remove(PlacedWidget* widget) {
    const auto found = std::find(m_widgets.begin(), m_widgets.end(), widget);
    if (found == m_widgets.end())
        return;
    // The widget leaves the list at once, so it is neither saved nor retried again; the object
    // itself is deleted on a later turn of the event loop.
    m_widgets.erase(found);
    widget->deleteLater();
    save();
    emit widgetsChanged();
}

void WidgetHost::reload(const QString& kind) {
    for (PlacedWidget* widget : m_widgets) {
        if (widget->widget().kind == kind)
            widget->runner().reload();
    }
}

PlacedWidget* WidgetHost::place(const StaticConfiguration& widget, WidgetFamily family, QPoint position) {
    auto* placed = new PlacedWidget(widget, family, position, m_services);
    m_widgets.push_back(placed);
    // Queued: the request comes from the window's own menu, which must end first.
    connect(
        &placed->window(), &WidgetWindow::removeRequested, this, [this, placed] { remove(placed); },
        Qt::QueuedConnection);
    connect(&placed->window(), &WidgetWindow::moved, this, &WidgetHost::save);
    connect(&placed->window(), &WidgetWindow::galleryRequested, this, &WidgetHost::galleryRequested);
    placed->start();
    return placed;
}

QPoint WidgetHost::freePosition(WidgetFamily family) const {
    QList<QRect> taken;
    for (PlacedWidget* widget : m_widgets)
        taken << widget->window().geometry();
    return freeSpot(m_area(), taken, WidgetCard::size(family), screenMargin, widgetGap);
}

// A record that cannot be written (a full disk) is kept here and tried again
// until it is saved; the store tells the failure once.
void WidgetHost::save() {
    QList<WidgetPlacement> placements;
    for (PlacedWidget* widget : m_widgets)
        placements << widget->placement();
    // Unknown placements go after the shown ones, so they survive every save.
    m_unsaved = !m_store.save(placements + m_unknown);
    // Only one retry is pending at a time. If a save fails at 0 and again at 30 seconds, one retry
    // still runs at 60 seconds and saves only if the last save failed.
    if (!m_unsaved || m_saveRetryPending)
        return;
    m_saveRetryPending = true;
    m_services.scheduler.after(saveRetrySeconds, this, [this] {
        m_saveRetryPending = false;
        if (m_unsaved)
            save();
    });
}

void WidgetHost::retryFailedTimelines() {
    for (PlacedWidget* widget : m_widgets)
        widget->runner().retryIfFailed();
}
