/*
 * Declares a tab item whose holder sets its index and delegate; a tap passes that index on. State
 * is stored without restyling, so updateAppearance must follow setState. The three constants place
 * the icon in resizeEvent, raised 7 points above the centre, with the title 3 points under it.
 */
#pragma once

#include "VLTabBarItemState.h"

#include <QWidget>

#include <optional>

class QLabel;
class VLTabBarItemDelegate;

namespace vl {
class ImageView;
}

// One tab of the floating bar: its icon over a small title. A tap selects
// the tab through the bar.
class VLTabBarItem : public QWidget {
    Q_OBJECT
public:
    explicit VLTabBarItem(const QRect& frame, QWidget* parent = nullptr);

    // With no index, taps select nothing.
    std::optional<int> itemIndex() const { return m_itemIndex; }
    void setItemIndex(std::optional<int> index) { m_itemIndex = index; }
    VLTabBarItemDelegate* delegate() const { return m_delegate; }
    void setDelegate(VLTabBarItemDelegate* delegate) { m_delegate = delegate; }
    VLTabBarItemState state() const { return m_state; }
    void setState(VLTabBarItemState state) { m_state = state; }
    vl::ImageView* imageView() const { return m_imageView; }
    QLabel* title() const { return m_title; }

    virtual void select();
    void updateAppearance();

    static constexpr int imageSide = 24;
    static constexpr int imageRaise = 7;
    static constexpr int titleGap = 3;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleTap();

    std::optional<int> m_itemIndex;
    VLTabBarItemDelegate* m_delegate = nullptr;
    VLTabBarItemState m_state = VLTabBarItemState::inactive;
    vl::ImageView* m_imageView;
    QLabel* m_title;
};
