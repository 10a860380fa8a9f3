#pragma once

#include "Screen.h"

namespace vl {

class NavigationBar;

// A stack of screens of which only the top one shows, under an optional
// navigation bar. Pushing slides the new screen in from the trailing edge,
// popping slides it back out; the stack owns its screens and deletes those
// it lets go of once they are off screen. Escape that no screen of the stack
// takes goes back one screen while the bar shows.
class NavigationController : public Screen {
    Q_OBJECT
public:
    explicit NavigationController(Screen* rootViewController = nullptr, QWidget* parent = nullptr);

    QList<Screen*> viewControllers() const;
    Screen* topViewController() const;

    void pushViewController(Screen* screen, bool animated);
    void popViewController(bool animated);
    void popToRootViewController(bool animated);
    // Replaces the whole stack; an empty list leaves nothing on screen.
    void setViewControllers(const QList<Screen*>& screens, bool animated);

    // The top screen's.
    bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason) override;

    NavigationBar* navigationBar() const { return m_bar; }
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

protected:
    QList<Screen*> childScreensForAppearance() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void adopt(Screen* screen);
    void release(Screen* screen);
    void transition(Screen* from, Screen* to, bool forward, bool animated, const QList<Screen*>& released);
    void finishTransition();
    void updateBar();

    NavigationBar* m_bar;
    QWidget* m_content;
    bool m_barHidden = false;
    QList<QPointer<Screen>> m_stack;
    std::function<void()> m_pendingFinish;
};

}  // namespace vl
