#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vl {

class NavigationController;
class NavigationItem;

// A screen of the program with the life cycle screens are written against:
// viewDidLoad once before it is first shown, the will/did appear and
// disappear hooks in order, and viewDidLayoutSubviews after every size change.
//
// Containers (navigation controllers, modal presentation, tab controllers)
// drive the appearance of the screens they hold; a screen that nobody holds
// appears and disappears with its widget.
class Screen : public QWidget {
    Q_OBJECT
public:
    enum class AppearanceState { disappeared, appearing, appeared, disappearing };
    enum class StatusBarStyle { defaultStyle, lightContent, darkContent };
    using Completion = std::function<void()>;

    // Length of the animated push, pop, present and dismiss.
    static constexpr double transitionSeconds = 0.3;

    explicit Screen(QWidget* parent = nullptr);
    ~Screen() override;

    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }
    AppearanceState appearanceState() const { return m_state; }
    // Appeared or on its way there.
    bool isOnScreen() const;

    // Gives the keyboard to the control a learner starts with on this
    // screen, as Tab into it from elsewhere (the sidebar) does; containers ask
    // the screen they show. Without an override, the screen's first Tab stop.
    // False when the screen has none. `reason` is the one the control is
    // told (Tab shows a focus ring at once; a window's first focus waits for a key).
    virtual bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason);
    // Whether a screen that appears may take the keyboard: no other control
    // in the window holds it (a sidebar walked with the arrow keys keeps it).
    bool keyboardIsFree() const;

    // Fills the screen's area with `color` behind its content.
    void setBackgroundColor(const QColor& color);

    QString title() const { return m_title; }
    // Also the navigation item's title, as the bar shows it.
    void setTitle(const QString& title);
    NavigationItem& navigationItem();

    Screen* parentScreen() const { return m_parentScreen; }
    QList<Screen*> childScreens() const;
    void addChildScreen(Screen* child);
    void removeFromParentScreen();
    NavigationController* navigationController() const;

    // Shows `screen` over the window's content area (all but its menu bar),
    // taking ownership of it; the completion runs once it is in place.
    void present(Screen* screen, bool animated, Completion completion = {});
    // Ends the modal presentation this screen shows or sits in. The completion
    // runs after the presentation is gone and before the dismissed screen is
    // deleted.
    void dismiss(bool animated, Completion completion = {});
    Screen* presentedScreen() const { return m_presented; }
    Screen* presentingScreen() const { return m_presenting; }

    // Appearance changes, called by containers on the screens they hold.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    virtual bool prefersStatusBarHidden() const { return false; }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }
    // A child that decides the status bar in this screen's place, or null.
    virtual Screen* childForStatusBarStyle() const { return nullptr; }
    virtual Screen* childForStatusBarHidden() const { return nullptr; }
    // The screen whose preference holds, following the children that claim it.
    const Screen* statusBarStyleScreen() const;
    const Screen* statusBarHiddenScreen() const;

signals:
    void titleChanged(const QString& title);

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    virtual void viewDidLayoutSubviews() {}
    // The held screens that appear and disappear with this one: all children
    // unless a container says otherwise.
    virtual QList<Screen*> childScreensForAppearance() const;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isHeld() const;
    Screen* rootAncestor();
    void finishPendingTransition();
    void finishDismissal(bool onScreen);
    void dismissPresentation(bool animated, Completion completion);

    bool m_loaded = false;
    AppearanceState m_state = AppearanceState::disappeared;
    bool m_stateAnimated = false;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    QPointer<Screen> m_parentScreen;
    QList<QPointer<Screen>> m_children;
    QPointer<Screen> m_presented;
    QPointer<Screen> m_presenting;
    std::function<void()> m_pendingTransition;
};

}  // namespace vl
