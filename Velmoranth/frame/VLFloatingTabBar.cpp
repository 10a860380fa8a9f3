#include "VLFloatingTabBar.h"

#include "Appearance.h"
#include "ImageView.h"
#include "SettingsSuite.h"
#include "SystemColors.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"
#include "VLFloatingTabBarDelegate.h"
#include "VLTabBarItem.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr qreal cornerRadius = 28;

// The platform's shadow radius is a blur spread; Qt's blur radius spans twice as far.
void addShadow(QWidget* bar) {
    auto* shadow = new QGraphicsDropShadowEffect(bar);
    shadow->setColor(QColor(0, 0, 0, int(0.07 * 255)));
    shadow->setBlurRadius(16 * 2);
    shadow->setOffset(0, 10);
    bar->setGraphicsEffect(shadow);
}

}  // namespace

VLFloatingTabBar::VLFloatingTabBar(const QRect& frame, QWidget* parent)
    : QWidget(parent), m_itemsStackView(new QHBoxLayout(this)) {
    setGeometry(frame);
    setAttribute(Qt::WA_TranslucentBackground);
    m_itemsStackView->setContentsMargins(stackInset, 0, stackInset, 0);
    m_itemsStackView->setSpacing(0);
    addShadow(this);
}

void VLFloatingTabBar::setupItems() {
    for (int i = 0; i < m_items.size(); ++i) {
        auto* item = new VLTabBarItem(QRect(0, 0, 50, 50), this);
        item->imageView()->setImage(m_items[i].selectedImage);
        item->title()->setText(m_items[i].title);
        item->setItemIndex(i);
        item->setDelegate(this);
        item->setState(VLTabBarItemState::inactive);
        item->updateAppearance();
        item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        m_tabBarItems.append(item);
        m_itemsStackView->addWidget(item, 1);
    }
}

void VLFloatingTabBar::setSelectedIndex(int index) {
    m_selectedIndex = index;
    for (int i = 0; i < m_tabBarItems.size(); ++i) {
        m_tabBarItems[i]->setState(i == index ? VLTabBarItemState::active : VLTabBarItemState::inactive);
        m_tabBarItems[i]->updateAppearance();
    }
    if (!m_delegate)
        return;
    m_delegate->setSelectedIndex(index);
    // Opening on the tab already stored (on a first start, the first tab)
    // leaves the settings file alone: nothing new to save before the first paint.
    if (lastTabIndex() != index)
        standardDefaults().setInt(UserDefaultsKeys::lastTabIndex, index);
}

void VLFloatingTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A black capsule and its black shadow vanish on a black screen: in the
    // dark the bar is a raised grey with a hairline edge.
    const bool dark = vl::Appearance::isDark();
    painter.setPen(dark ? QPen(vl::SystemColors::separator(), 1) : QPen(Qt::NoPen));
    painter.setBrush(dark ? vl::SystemColors::secondarySystemGroupedBackground()
                          : vl::SystemColors::systemBackground());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}
