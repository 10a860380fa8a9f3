/*
 * Keeps the stack as guarded pointers, so screens deleted elsewhere drop out of it. Push, pop and
 * pop-to-root all go through setViewControllers, which removes duplicates, adopts new screens into
 * the content area and marks dropped ones for release. When the top changes, transition shows the
 * new top and starts the appearance calls, then stores the finishing work in m_pendingFinish. That
 * work runs at once, or after the slide via the scheduler. Every later change first calls
 * finishTransition, so a half-done slide completes before the next begins, and updateBar then
 * refills the bar from the top item.
 */
#include "NavigationController.h"

#include "NavigationBar.h"
#include "NavigationItem.h"
#include "Scheduler.h"
#include "SlideTransition.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vl {

namespace {

// How far the covered screen drifts while the new one slides over it.
constexpr double kParallax = 0.3;

}  // namespace

NavigationController::NavigationController(Screen* rootViewController, QWidget* parent)
    : Screen(parent), m_bar(new NavigationBar(this)), m_content(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_content, 1);
    m_content->installEventFilter(this);
    connect(m_bar, &NavigationBar::backRequested, this, [this] { popViewController(true); });
    // With no root the stack starts empty, but the bar is still set up with no item.
    if (rootViewController)
        setViewControllers({rootViewController}, false);
    else
        updateBar();
}

QList<Screen*> NavigationController::viewControllers() const {
    QList<Screen*> result;
    // Guarded entries whose screen was deleted read as null and are skipped.
    for (const auto& screen : m_stack) {
        if (screen)
            result << screen;
    }
    return result;
}

bool NavigationController::focusStartingControl(Qt::FocusReason reason) {
    Screen* top = topViewController();
    return top && top->focusStartingControl(reason);
}

Screen* NavigationController::topViewController() const {
    // Walks from the end, so a deleted top screen falls back to the one beneath it.
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

void NavigationController::pushViewController(Screen* screen, bool animated) {
    // A null screen or one already in the stack is ignored; pushing the same screen twice does
    // nothing.
    if (!screen || viewControllers().contains(screen))
        return;
    setViewControllers(viewControllers() << screen, animated);
}

void NavigationController::popViewController(bool animated) {
    QList<Screen*> screens = viewControllers();
    // The root is never popped: a stack of fewer than two stays as it is.
    if (screens.size() < 2)
        return;
    screens.removeLast();
    setViewControllers(screens, animated);
}

void NavigationController::popToRootViewController(bool animated) {
    const QList<Screen*> screens = viewControllers();
    if (screens.size() > 1)
        setViewControllers({screens.first()}, animated);
}

void NavigationController::setViewControllers(const QList<Screen*>& screens, bool animated) {
    // Completes any slide still running, so its finishing work acts on its own screens before the
    // stack changes.
    finishTransition();
    const QList<Screen*> previous = viewControllers();
    Screen* oldTop = topViewController();
    QList<Screen*> next;
    // Drops nulls and repeated screens and keeps the first place of each: {A, B, A} becomes {A,
    // B}.
    for (Screen* screen : screens) {
        if (screen && !next.contains(screen))
            next << screen;
    }
    QList<Screen*> released;
    // Screens leaving the stack; they are deleted only once any transition has ended.
    for (Screen* screen : previous) {
        if (!next.contains(screen))
            released << screen;
    }
    m_stack.clear();
    for (Screen* screen : next) {
        adopt(screen);
        m_stack << screen;
    }
    Screen* newTop = topViewController();
    for (Screen* screen : next) {
        // Every screen but the new and old top is hidden; the old top stays visible for the slide
        // and the finishing work hides it.
        if (screen != newTop && screen != oldTop)
            screen->hide();
    }
    if (newTop != oldTop) {
        // A top that was not in the stack before slides in as a push, one already there as a pop:
        // {A, B} to {A} is backward, {A, B} to {A, C} is forward.
        transition(oldTop, newTop, !previous.contains(newTop), animated, released);
    } else {
        // With the same top nothing slides, so dropped screens go at once.
        for (Screen* screen : released)
            release(screen);
    }
    updateBar();
}

void NavigationController::adopt(Screen* screen) {
    // A screen already held here is left as it is, keeping its visibility.
    if (screen->parentScreen() == this)
        return;
    screen->removeFromParentScreen();
    addChildScreen(screen);
    screen->setParent(m_content);
    screen->hide();
}

void NavigationController::release(Screen* screen) {
    screen->removeFromParentScreen();
    screen->hide();
    // deleteLater, so a screen is never deleted in the middle of a call that reached here through
    // it.
    screen->deleteLater();
}

void NavigationController::transition(Screen* from, Screen* to, bool forward, bool animated,
                                      const QList<Screen*>& released) {
    // Captured once, so the finishing work ends exactly the appearance calls begun here.
    const bool onScreen = isOnScreen();
    if (to) {
        to->loadViewIfNeeded();
        to->setGeometry(m_content->rect());
        to->show();
        // On a push the new screen slides over the old one; on a pop the old one slides off over
        // the revealed screen.
        if (forward)
            to->raise();
        else if (from)
            from->raise();
    }
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }
    // Guarded, since any of these screens may be deleted before the finishing work runs.
    QPointer<Screen> fromGuard(from);
    QPointer<Screen> toGuard(to);
    QList<QPointer<Screen>> releasedGuards(released.begin(), released.end());
    m_pendingFinish = [this, fromGuard, toGuard, releasedGuards, onScreen] {
        SlideTransition::settle(fromGuard);
        SlideTransition::settle(toGuard);
        if (fromGuard && fromGuard != toGuard) {
            fromGuard->hide();
            // Puts the old top back at the origin after its slide offset.
            fromGuard->move(0, 0);
        }
        if (onScreen) {
            if (fromGuard)
                fromGuard->endAppearanceTransition();
            if (toGuard)
                toGuard->endAppearanceTransition();
        }
        for (const auto& screen : releasedGuards) {
            if (screen)
                release(screen);
        }
    };
    // Without animation, visibility on screen, or both ends, the finishing work runs at once.
    if (!(animated && onScreen && from && to)) {
        finishTransition();
        return;
    }
    const int width = m_content->width();
    // The covered screen moves 30% of the width: a 400-pixel area gives 120.
    const int drift = int(width * kParallax);
    if (forward) {
        SlideTransition::start(to, QPoint(width, 0), QPoint(0, 0), transitionSeconds);
        SlideTransition::start(from, QPoint(0, 0), QPoint(-drift, 0), transitionSeconds);
    } else {
        SlideTransition::start(to, QPoint(-drift, 0), QPoint(0, 0), transitionSeconds);
        SlideTransition::start(from, QPoint(0, 0), QPoint(width, 0), transitionSeconds);
    }
    // If another change ran finishTransition before this fires, m_pendingFinish is already empty
    // and this call does nothing.
    Scheduler::main().after(transitionSeconds, this, [this] { finishTransition(); });
}

void NavigationController::finishTransition() {
    // Cleared before it runs, so a nested or second call cannot run the same work twice.
    if (auto finish = std::exchange(m_pendingFinish, nullptr))
        finish();
}

QList<Screen*> NavigationController::childScreensForAppearance() const {
    // Only the top screen takes part in appearance calls.
    Screen* top = topViewController();
    return top ? QList<Screen*>{top} : QList<Screen*>{};
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    m_barHidden = hidden;
    // The animation flag is ignored; the bar shows or hides at once.
    m_bar->setVisible(!hidden);
}

void NavigationController::updateBar() {
    const QList<Screen*> screens = viewControllers();
    Screen* top = screens.isEmpty() ? nullptr : screens.last();
    // The back button carries the title of the screen just beneath the top.
    const QString backTitle = screens.size() > 1 ? screens.at(screens.size() - 2)->title() : QString();
    bool largeBeneath = true;
    // The last non-automatic mode among the screens below the top wins, and all automatic counts
    // as large: modes always, never, automatic below the top give false.
    for (Screen* screen : screens.mid(0, screens.size() - 1)) {
        const auto mode = screen->navigationItem().largeTitleDisplayMode();
        if (mode != NavigationItem::LargeTitleDisplayMode::automatic)
            largeBeneath = mode == NavigationItem::LargeTitleDisplayMode::always;
    }
    m_bar->setItem(top ? &top->navigationItem() : nullptr, screens.size() > 1, backTitle, largeBeneath);
}

void NavigationController::keyPressEvent(QKeyEvent* event) {
    // Only a stack that shows its bar offers a way back; a hidden one (a
    // session's questions) leaves Escape to the screen around it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isNavigationBarHidden() &&
        viewControllers().size() > 1) {
        popViewController(true);
        return;
    }
    Screen::keyPressEvent(event);
}

bool NavigationController::eventFilter(QObject* watched, QEvent* event) {
    // Every screen in the stack, hidden ones too, follows the content area's size, so a screen
    // slid in later already fits.
    if (watched == m_content && event->type() == QEvent::Resize) {
        for (Screen* screen : viewControllers())
            screen->resize(m_content->size());
    }
    return Screen::eventFilter(watched, event);
}

}  // namespace vl
