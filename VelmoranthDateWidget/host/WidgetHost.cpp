#include "WidgetHost.h"

#include "WidgetCard.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int screenMargin = 24;

// A saved place no screen shows any more (a monitor gone) comes back onto
// the primary screen.
QPoint onScreen(QPoint position, QSize size) {
    const QRect wanted(position, size);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(wanted.center()))
            return position;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return position;
    const QRect area = primary->availableGeometry();
    return {std::clamp(position.x(), area.left(), std::max(area.left(), area.right() - size.width())),
            std::clamp(position.y(), area.top(), std::max(area.top(), area.bottom() - size.height()))};
}

}  // namespace

WidgetHost::WidgetHost(QList<StaticConfiguration> bundle, WidgetPlacements& store,
                       const PlacedWidget::Services& services, QObject* parent)
    : QObject(parent), m_bundle(std::move(bundle)), m_store(store), m_services(services) {}

WidgetHost::~WidgetHost() {
    for (PlacedWidget* widget : m_widgets)
        delete widget;
}

void WidgetHost::restore() {
    for (const WidgetPlacement& placement : m_store.load()) {
        const auto widget = std::find_if(m_bundle.cbegin(), m_bundle.cend(), [&](const StaticConfiguration& known) {
            return known.kind == placement.kind;
        });
        const std::optional<WidgetFamily> family = widgetFamilyNamed(placement.family);
        if (widget == m_bundle.cend() || !family || !widget->supportedFamilies.contains(*family)) {
            m_services.console.log(QStringLiteral("widgets: no %1 widget of kind %2 here; its place is kept")
                                       .arg(placement.family, placement.kind));
            m_unknown << placement;
            continue;
        }
        place(*widget, *family, onScreen(placement.position, WidgetCard::size(*family)));
    }
    emit widgetsChanged();
}

void WidgetHost::add(const QString& kind, WidgetFamily family) {
    for (const StaticConfiguration& widget : std::as_const(m_bundle)) {
        if (widget.kind == kind && widget.supportedFamilies.contains(family)) {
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

// New widgets line up down the right edge of the primary screen, each below
// the ones already there.
QPoint WidgetHost::freePosition(WidgetFamily family) const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect area = primary ? primary->availableGeometry() : QRect(0, 0, 1366, 768);
    const QSize size = WidgetCard::size(family);
    int top = area.top() + screenMargin;
    for (PlacedWidget* widget : m_widgets) {
        const QRect taken = widget->window().geometry();
        if (taken.right() >= area.right() - size.width() - screenMargin)
            top = std::max(top, taken.bottom() + 1 + screenMargin / 2);
    }
    if (top + size.height() > area.bottom())
        top = area.top() + screenMargin;
    return {area.right() + 1 - screenMargin - size.width(), top};
}

void WidgetHost::save() {
    QList<WidgetPlacement> placements;
    for (PlacedWidget* widget : m_widgets)
        placements << widget->placement();
    m_store.save(placements + m_unknown);
}
