/*
 * Starts the widget host. A render request draws a picture and exits, and a second start hands
 * over to the running host and exits. Otherwise the placed widgets are restored, reload requests
 * are wired to the host, and the tray and gallery are built once the widgets are up.
 */
#include "Autostart.h"
#include "HostAppearance.h"
#include "RenderCommand.h"
#include "WidgetHost.h"
#include "WidgetReloadWatcher.h"
#include "WidgetShell.h"

#include <Clock.h>
#include <Console.h>
#include <FirstPaintProbe.h>
#include <RandomSource.h>
#include <Scheduler.h>
#include <SessionBus.h>
#include <SingleInstance.h>
#include <VelmoranthWidgets.h>
#include <WatchedFileWidgetTimelines.h>

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

constexpr int shellDelayMs = 1000;

QStringList kindsOf(const QList<StaticConfiguration>& bundle) {
    QStringList kinds;
    for (const StaticConfiguration& widget : bundle)
        kinds << widget.kind;
    return kinds;
}

}  // namespace

int main(int argc, char** argv) {
    // A picture needs no screen: it is drawn offscreen unless told otherwise.
    const bool render = RenderCommand::isAsked(argc, argv);
    // A platform the caller has set is kept.
    if (render && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vl::keepSessionBusUnlaunched();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoranth-widgets"));
    if (render)
        return RenderCommand::run(QApplication::arguments(), vl::Console::standard());

    // A second start opens the running host's gallery instead.
    vl::SingleInstance instance(WidgetShell::instanceFolder());
    if (!instance.claimOrHandOver(vl::Console::standard(), QStringLiteral("The widget host")))
        return 0;
    applyHostAppearance(app);
    // The host keeps running when its windows close; the shell's quit request ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    WidgetPlacements store;
    const Autostart autostart;
    const PlacedWidget::Services services{vl::Clock::system(), vl::Scheduler::main(), vl::RandomSource::system(),
                                          vl::Console::standard()};
    WidgetHost host(VelmoranthWidgets::body(), store, services);
    // Only the kinds this host bundles are watched, so a request file for any other kind is never
    // looked at.
    WidgetReloadWatcher watcher(kindsOf(host.bundle()), vl::WatchedFileWidgetTimelines::defaultFolder());
    QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested, &host, &WidgetHost::reload);

    // The widgets come first; the gallery and the tray icon once one has
    // painted, or after a second should none paint.
    std::unique_ptr<WidgetShell> shell;
    // openShell can be reached twice, from the first paint and from the timer; this check makes
    // the second call do nothing.
    const auto openShell = [&] {
        if (shell)
            return;
        shell = std::make_unique<WidgetShell>(host, autostart, instance);
        QObject::connect(shell.get(), &WidgetShell::quitRequested, &app, &QApplication::quit);
    };
    host.restore();
    if (host.widgets().empty()) {
        openShell();
    } else {
        WidgetWindow& first = host.widgets().front()->window();
        FirstPaintProbe::installIfAsked(first);
        // The shell is built on the next turn of the event loop, not inside the paint signal
        // itself.
        QObject::connect(&first, &WidgetWindow::painted, &host, [&] { QTimer::singleShot(0, &host, openShell); });
        // The fallback for a first window that never paints.
        QTimer::singleShot(shellDelayMs, &host, openShell);
    }
    return QApplication::exec();
}
