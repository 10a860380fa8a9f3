#pragma once

#include "Screen.h"
#include "SplitViewControllerDelegate.h"

class QSplitter;

namespace vl {

// Two columns side by side: a primary one (a sidebar) and a secondary one
// with the content. The divider can be dragged; the primary column starts at
// its preferred fraction of the width.
class SplitViewController : public Screen {
    Q_OBJECT
public:
    enum class Style { unspecified, doubleColumn };
    enum class Column { primary, secondary };
    enum class BackgroundStyle { none, sidebar };
    using DisplayMode = SplitViewControllerDelegate::DisplayMode;

    explicit SplitViewController(Style style, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    // The column takes ownership of the screen and replaces the one it held.
    void setViewController(Screen* screen, Column column);
    Screen* viewController(Column column) const;

    DisplayMode preferredDisplayMode() const { return m_displayMode; }
    void setPreferredDisplayMode(DisplayMode mode) { m_displayMode = mode; }
    bool presentsWithGesture() const { return m_presentsWithGesture; }
    void setPresentsWithGesture(bool presents) { m_presentsWithGesture = presents; }
    BackgroundStyle primaryBackgroundStyle() const { return m_backgroundStyle; }
    void setPrimaryBackgroundStyle(BackgroundStyle style);
    double preferredPrimaryColumnWidthFraction() const { return m_fraction; }
    void setPreferredPrimaryColumnWidthFraction(double fraction);
    SplitViewControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(SplitViewControllerDelegate* delegate) { m_delegate = delegate; }

    // The split view that holds `screen` in one of its columns, or null.
    static SplitViewController* holding(const Screen* screen);

protected:
    void viewDidLayoutSubviews() override;

private:
    void applyFraction();

    Style m_style;
    QSplitter* m_splitter;
    Screen* m_columns[2] = {nullptr, nullptr};
    DisplayMode m_displayMode = DisplayMode::automatic;
    bool m_presentsWithGesture = true;
    BackgroundStyle m_backgroundStyle = BackgroundStyle::none;
    double m_fraction = 0.3;
    bool m_dividerMoved = false;
    SplitViewControllerDelegate* m_delegate = nullptr;
};

}  // namespace vl
