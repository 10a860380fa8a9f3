/*
 * Implements the screen life cycle and modal presentation. Appearance runs in two phases:
 * beginAppearanceTransition and then endAppearanceTransition call the will and did hooks and
 * recurse into childScreensForAppearance. A screen with no parent screen and no presentation link
 * drives these itself from its show and hide events. present stacks a screen on the topmost
 * presentation of the root ancestor, and dismiss removes it; both may slide the screen and park
 * their closing step in m_pendingTransition so a later transition can finish it first.
 */
#include "Screen.h"

#include "NavigationController.h"
#include "NavigationItem.h"
#include "PresentationFrame.h"
#include "Scheduler.h"
#include "SlideTransition.h"

#include <QShowEvent>

namespace vl {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

Screen::~Screen() {
    // Child widgets outlive this part of the object; they must not reach back.
    for (const auto& child : std::as_const(m_children)) {
        if (child)
            child->m_parentScreen = nullptr;
    }
    // Unlinks from the parent so the parent's list keeps no entry for this screen.
    if (m_parentScreen)
        m_parentScreen->m_children.removeAll(QPointer<Screen>(this));
}

void Screen::setBackgroundColor(const QColor& color) {
    // Without auto-fill, the palette's Window colour is not painted behind the widget.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

void Screen::loadViewIfNeeded() {
    if (m_loaded)
        return;
    // The flag is set before viewDidLoad, so a hook that calls loadViewIfNeeded again does not
    // load twice.
    m_loaded = true;
    viewDidLoad();
}

bool Screen::isOnScreen() const {
    return m_state == AppearanceState::appeared || m_state == AppearanceState::appearing;
}

bool Screen::focusStartingControl(Qt::FocusReason reason) {
    // Walks the focus chain from just after this screen until it comes back round. The first
    // descendant that takes Tab focus and is enabled and visible wins, so Tab order decides.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()) {
            next->setFocus(reason);
            return true;
        }
    }
    return false;
}

bool Screen::keyboardIsFree() const {
    const QWidget* holder = window() ? window()->focusWidget() : nullptr;
    // A focus widget that is hidden counts as free.
    return !holder || !holder->isVisible();
}

void Screen::setTitle(const QString& title) {
    m_title = title;
    navigationItem().setTitle(title);
    emit titleChanged(title);
}

NavigationItem& Screen::navigationItem() {
    // Created on first use.
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return *m_navigationItem;
}

QList<Screen*> Screen::childScreens() const {
    QList<Screen*> result;
    // Entries whose screens were destroyed have turned null and are skipped.
    for (const auto& child : m_children) {
        if (child)
            result << child;
    }
    return result;
}

void Screen::addChildScreen(Screen* child) {
    // A null child, this screen and a child already held here are ignored. Any other child leaves
    // its previous parent first, so it sits in only one list.
    if (!child || child == this || child->m_parentScreen == this)
        return;
    child->removeFromParentScreen();
    child->m_parentScreen = this;
    m_children << child;
}

void Screen::removeFromParentScreen() {
    if (!m_parentScreen)
        return;
    m_parentScreen->m_children.removeAll(QPointer<Screen>(this));
    m_parentScreen = nullptr;
}

NavigationController* Screen::navigationController() const {
    // Only the screen-parent chain counts, not widget parents; the nearest navigation controller
    // above is returned.
    for (Screen* ancestor = m_parentScreen; ancestor; ancestor = ancestor->m_parentScreen) {
        if (auto* navigation = qobject_cast<NavigationController*>(ancestor))
            return navigation;
    }
    return nullptr;
}

QList<Screen*> Screen::childScreensForAppearance() const {
    return childScreens();
}

void Screen::beginAppearanceTransition(bool appearing, bool animated) {
    // A call in the direction already under way is dropped. Appearing while appearing or appeared
    // calls no hook, and neither does disappearing while disappearing or disappeared.
    if (appearing == isOnScreen())
        return;
    m_stateAnimated = animated;
    if (appearing) {
        // The view is loaded before viewWillAppear, so the hook finds it set up.
        loadViewIfNeeded();
        m_state = AppearanceState::appearing;
        viewWillAppear(animated);
    } else {
        m_state = AppearanceState::disappearing;
        viewWillDisappear(animated);
    }
    // Children begin after their parent, while endAppearanceTransition ends children before their
    // parent. The parent's did hooks therefore see its children settled.
    for (Screen* child : childScreensForAppearance())
        child->beginAppearanceTransition(appearing, animated);
}

void Screen::endAppearanceTransition() {
    // With no transition under way, ending does nothing.
    if (m_state == AppearanceState::appearing) {
        for (Screen* child : childScreensForAppearance())
            child->endAppearanceTransition();
        m_state = AppearanceState::appeared;
        viewDidAppear(m_stateAnimated);
    } else if (m_state == AppearanceState::disappearing) {
        for (Screen* child : childScreensForAppearance())
            child->endAppearanceTransition();
        m_state = AppearanceState::disappeared;
        viewDidDisappear(m_stateAnimated);
    }
}

const Screen* Screen::statusBarStyleScreen() const {
    const Screen* screen = this;
    // Follows childForStatusBarStyle until a screen answers null; without overrides, the result is
    // this screen.
    while (const Screen* child = screen->childForStatusBarStyle())
        screen = child;
    return screen;
}

const Screen* Screen::statusBarHiddenScreen() const {
    const Screen* screen = this;
    while (const Screen* child = screen->childForStatusBarHidden())
        screen = child;
    return screen;
}

bool Screen::isHeld() const {
    // A held screen's appearance is driven by its parent or its presentation, so its own show and
    // hide events leave it alone.
    return m_parentScreen || m_presenting || m_presented;
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system and do not change the life cycle.
    if (event->spontaneous() || isHeld())
        return;
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
}

void Screen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || isHeld())
        return;
    beginAppearanceTransition(false, false);
    endAppearanceTransition();
}

void Screen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    viewDidLayoutSubviews();
}

Screen* Screen::rootAncestor() {
    Screen* root = this;
    while (root->m_parentScreen)
        root = root->m_parentScreen;
    return root;
}

void Screen::finishPendingTransition() {
    // exchange empties the slot before the call, so a closing step runs at most once, even if it
    // starts another transition.
    if (auto pending = std::exchange(m_pendingTransition, nullptr))
        pending();
}

void Screen::present(Screen* screen, bool animated, Completion completion) {
    // A null screen, this screen, or a screen already presented from somewhere is refused, and the
    // completion is not called.
    if (!screen || screen == this || screen->m_presenting)
        return;
    // Presentations stack: the host is the topmost screen presented from the root ancestor.
    // Presenting from a covered screen still puts the new one on top.
    Screen* host = rootAncestor();
    while (host->m_presented)
        host = host->m_presented;
    // A host still sliding in is finished at once, so its state is settled before it is covered.
    host->finishPendingTransition();
    QWidget* window = host->window();
    screen->removeFromParentScreen();
    screen->m_presenting = host;
    host->m_presented = screen;
    // Parenting the screen to the window lets it cover the host; the frame then keeps it fitted to
    // the content area.
    screen->setParent(window);
    screen->loadViewIfNeeded();
    new PresentationFrame(window, screen);
    screen->raise();
    screen->show();

    // Hooks run only when the host is on screen. Presenting from a hidden host links the two
    // screens without will or did calls.
    const bool onScreen = host->isOnScreen();
    if (onScreen) {
        host->beginAppearanceTransition(false, animated);
        screen->beginAppearanceTransition(true, animated);
    }
    // The guards let the deferred closing step cope with either screen being deleted before it
    // runs.
    QPointer<Screen> hostGuard(host);
    QPointer<Screen> screenGuard(screen);
    auto finish = [hostGuard, screenGuard, onScreen, window] {
        SlideTransition::settle(screenGuard);
        if (hostGuard && onScreen)
            hostGuard->endAppearanceTransition();
        // The covered screen stops painting and taking focus; a window that is
        // itself the host stays, as the presentation lives inside it.
        if (hostGuard && hostGuard != window)
            hostGuard->hide();
        if (screenGuard && onScreen)
            screenGuard->endAppearanceTransition();
    };
    auto done = [completion = std::move(completion)] {
        if (completion)
            completion();
    };
    if (animated) {
        // Slides up from the window's bottom edge to the content area's top-left. In a window 600
        // tall with a menu bar ending at y 23, the screen moves from y 600 to y 24.
        const QPoint shown = PresentationFrame::contentArea(window).topLeft();
        SlideTransition::start(screen, QPoint(shown.x(), window->height()), shown, transitionSeconds);
        // Parking finish on the presented screen lets a dismiss that starts mid-slide complete it
        // first.
        screen->m_pendingTransition = finish;
        Scheduler::main().after(transitionSeconds, screen, [screen, done] {
            screen->finishPendingTransition();
            done();
        });
    } else {
        finish();
        // Even without animation, the completion goes through the scheduler, so it never runs
        // inside present.
        Scheduler::main().async(screen, done);
    }
}

void Screen::dismiss(bool animated, Completion completion) {
    Screen* root = rootAncestor();
    // If the root presents something, that screen is dismissed, along with whatever it presents in
    // turn. If the root is itself presented, the root goes. Otherwise there is nothing to dismiss.
    Screen* target = root->m_presented ? root->m_presented.data() : (root->m_presenting ? root : nullptr);
    if (!target) {
        // With nothing to dismiss, the completion still runs, deferred.
        if (completion)
            Scheduler::main().async(nullptr, std::move(completion));
        return;
    }
    target->dismissPresentation(animated, std::move(completion));
}

void Screen::dismissPresentation(bool animated, Completion completion) {
    // Whatever this screen presents goes first, at once, as it would be
    // covered by the dismissal anyway.
    if (m_presented)
        m_presented->dismissPresentation(false, {});
    // A slide-in still pending is completed first, so the hooks below start from the appeared
    // state.
    finishPendingTransition();
    const bool onScreen = isOnScreen();
    if (onScreen)
        beginAppearanceTransition(false, animated);
    if (Screen* host = m_presenting) {
        // The covered host was hidden and is shown again to be seen underneath. It is still held,
        // so its show event starts no appearance of its own.
        host->show();
        if (onScreen)
            host->beginAppearanceTransition(true, animated);
    }
    QPointer<Screen> self(this);
    // The closing step runs through finishPendingTransition, so a forced early finish and the
    // timer cannot both run it.
    m_pendingTransition = [self, onScreen] {
        if (self)
            self->finishDismissal(onScreen);
    };
    // The completion runs before deleteLater, and the deletion itself waits for the event loop.
    auto tail = [self, completion = std::move(completion)] {
        if (completion)
            completion();
        if (self)
            self->deleteLater();
    };
    if (animated) {
        // Slides straight down from the screen's current place to the parent's bottom edge,
        // keeping x.
        SlideTransition::start(this, pos(), QPoint(x(), parentWidget() ? parentWidget()->height() : height()),
                               transitionSeconds);
        Scheduler::main().after(transitionSeconds, this, [this, tail] {
            finishPendingTransition();
            tail();
        });
    } else {
        finishPendingTransition();
        Scheduler::main().async(this, tail);
    }
}

void Screen::finishDismissal(bool onScreen) {
    SlideTransition::settle(this);
    // Hidden while still linked, so isHeld is true and hideEvent starts no second transition.
    hide();
    Screen* host = m_presenting;
    if (onScreen)
        endAppearanceTransition();
    if (host && onScreen)
        host->endAppearanceTransition();
    // The links are cleared only after the did hooks, so those hooks still see the presentation.
    if (host)
        host->m_presented = nullptr;
    m_presenting = nullptr;
    // Unlinked, the hidden screen must not come back as a screen of its own.
    setParent(nullptr);
}

}  // namespace vl
