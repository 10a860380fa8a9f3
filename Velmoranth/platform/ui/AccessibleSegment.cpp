/*
 * Stands for one segment of a SegmentedControl as a page tab with no QObject of its own. It asks
 * the control for title, rectangle and selection on every request, and its press action chooses
 * the segment.
 */
#include "AccessibleSegment.h"

#include "SegmentedControl.h"

namespace vl {

AccessibleSegment::AccessibleSegment(SegmentedControl* control, int index) : m_control(control), m_index(index) {}

// The control is held by QPointer, so the segment becomes invalid once the control is destroyed or
// has index + 1 segments no longer.
bool AccessibleSegment::isValid() const {
    return m_control && m_index < m_control->numberOfSegments();
}

QWindow* AccessibleSegment::window() const {
    // The segment has no window of its own and reports the one its control's interface gives.
    QAccessibleInterface* control = parent();
    return control ? control->window() : nullptr;
}

QAccessibleInterface* AccessibleSegment::parent() const {
    return m_control ? QAccessible::queryAccessibleInterface(m_control) : nullptr;
}

QString AccessibleSegment::text(QAccessible::Text type) const {
    if (!isValid() || type != QAccessible::Name)
        return {};
    return m_control->titleForSegment(m_index);
}

QRect AccessibleSegment::rect() const {
    if (!isValid())
        return {};
    // segmentRect is in control coordinates. Only the top-left corner is mapped to the screen; the
    // size is kept.
    const QRect local = m_control->segmentRect(m_index).toAlignedRect();
    return QRect(m_control->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State AccessibleSegment::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = m_control->selectedSegmentIndex() == m_index;
    // Only the selected segment reports focus, and only while the control itself has focus.
    state.focused = state.selected && m_control->hasFocus();
    state.disabled = !m_control->isEnabled();
    state.invisible = !m_control->isVisible();
    return state;
}

void* AccessibleSegment::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface is offered; every other interface type gets null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleSegment::actionNames() const {
    return {pressAction()};
}

void AccessibleSegment::doAction(const QString& actionName) {
    if (isValid() && actionName == pressAction())
        m_control->chooseSegment(m_index);
}

}  // namespace vl
