#pragma once

#include "SceneEnvironment.h"
#include "SplitViewDelegate.h"
#include "WindowFit.h"

#include <QObject>
#include <QMainWindow>
#include <QPointer>


namespace vl {
class Console;
class SplitViewController;
}  // namespace vl

// Puts the window together: its minimum size, then the sidebar beside the
// main tabs, and whether the floating tab bar shows at the window's size.
class SceneDelegate : public QObject {
    Q_OBJECT
public:
    struct TraitCollection {
        bool horizontallyCompact = false;
        bool verticallyCompact = false;
    };

    SceneDelegate(vl::Console& console, SceneEnvironment environment, QObject* parent = nullptr);

    QMainWindow* window() const { return m_window; }
    void setWindow(QMainWindow* window) { m_window = window; }
    SplitViewDelegate& splitViewDelegate() { return m_splitViewDelegate; }

    void sceneWillConnect();
    // What keeps the window on its screen; made when the scene connects.
    WindowFit* windowFit() const { return m_windowFit; }
    vl::SplitViewController* makeSplitViewController();
    virtual void updateTabBarVisibility();

    // Size classes of a window of this size: compact below these widths and heights.
    static TraitCollection traitCollection(const QSize& size);
    static constexpr int compactWidthLimit = 700;
    static constexpr int compactHeightLimit = 500;
    // The window's smallest size, or less where the screen leaves less room
    // (see WindowFit), so that the whole window and its lowest buttons stay
    // on a laptop screen.
    static constexpr int minimumWidth = 800;
    static constexpr int minimumHeight = 900;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    vl::Console& m_console;
    SceneEnvironment m_environment;
    QPointer<QMainWindow> m_window;
    SplitViewDelegate m_splitViewDelegate;
    QPointer<WindowFit> m_windowFit;
};
