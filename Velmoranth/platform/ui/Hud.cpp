/*
 * Keeps at most one heads-up panel on screen, held in a guarded pointer so a panel that was
 * replaced or deleted reads as null. Each flash schedules its own hide and completion on the main
 * scheduler.
 */
#include "Hud.h"

#include "HudView.h"
#include "Scheduler.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vl {

namespace {

QPointer<HudView> shown;

}  // namespace

QWidget* Hud::currentWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* last = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Menus are top-level windows too, so they are skipped. The last visible window in the
        // list wins.
        if (widget->isVisible() && widget->isWindow() && !widget->inherits("QMenu"))
            last = widget;
    }
    return last;
}

QString Hud::visibleText() {
    return shown && shown->isVisible() ? shown->text() : QString();
}

void Hud::flash(const QString& text, double seconds, std::function<void()> completion) {
    flash(nullptr, text, seconds, std::move(completion));
}

void Hud::flash(QWidget* window, const QString& text, double seconds, std::function<void()> completion) {
    if (!window)
        window = currentWindow();
    // The older panel is deleted now. Its pending timer then finds its own pointer null and only
    // runs the completion.
    if (shown)
        shown->deleteLater();
    shown = nullptr;
    QPointer<HudView> view;
    // With no window at all, nothing is shown, but the completion still runs after the delay.
    if (window) {
        view = new HudView(text, window);
        view->raise();
        view->show();
        shown = view;
    }
    // Bound to nothing: the completion runs even when the window went first.
    Scheduler::main().after(seconds, nullptr, [view, completion = std::move(completion)] {
        if (view) {
            view->hide();
            view->deleteLater();
        }
        if (completion)
            completion();
    });
}

}  // namespace vl
