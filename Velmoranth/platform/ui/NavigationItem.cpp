/*
 * Keeps the item's widgets as guarded pointers, hands a parentless widget to the item's parent
 * widget hidden, and emits changed after every setter so a bar showing the item rebuilds.
 */
#include "NavigationItem.h"

namespace vl {

namespace {

// Drops widgets deleted elsewhere.
QList<QWidget*> alive(const QList<QPointer<QWidget>>& items) {
    QList<QWidget*> result;
    for (const auto& item : items) {
        if (item)
            result << item;
    }
    return result;
}

}  // namespace

NavigationItem::~NavigationItem() {
    // Deletes the widgets still alive, wherever they are parented at the time, including inside a
    // bar.
    qDeleteAll(widgets());
}

void NavigationItem::adopt(QWidget* widget) {
    auto* owner = qobject_cast<QWidget*>(parent());
    // Only a parentless widget is adopted; one with a parent keeps it. It stays hidden until the
    // bar shows it.
    if (widget && owner && !widget->parent()) {
        widget->setParent(owner);
        widget->hide();
    }
}

void NavigationItem::setTitle(const QString& title) {
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view) {
    adopt(view);
    m_titleView = view;
    emit changed();
}

QList<QWidget*> NavigationItem::leftBarButtonItems() const {
    return alive(m_left);
}

void NavigationItem::setLeftBarButtonItems(const QList<QWidget*>& items) {
    // Old buttons are forgotten, not deleted; they stay with their parent.
    m_left.clear();
    for (QWidget* item : items) {
        adopt(item);
        m_left << item;
    }
    emit changed();
}

QList<QWidget*> NavigationItem::rightBarButtonItems() const {
    return alive(m_right);
}

void NavigationItem::setRightBarButtonItems(const QList<QWidget*>& items) {
    m_right.clear();
    for (QWidget* item : items) {
        adopt(item);
        m_right << item;
    }
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode) {
    m_largeTitleDisplayMode = mode;
    emit changed();
}

QList<QWidget*> NavigationItem::widgets() const {
    QList<QWidget*> result = leftBarButtonItems() + rightBarButtonItems();
    if (m_titleView)
        result << m_titleView;
    return result;
}

}  // namespace vl
