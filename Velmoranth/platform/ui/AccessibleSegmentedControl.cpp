/*
 * Exposes a SegmentedControl as a tab list whose children are AccessibleSegment objects, made on
 * first request and cached by index as registered accessible ids. Count, hit testing, focus and
 * value are all read from the control's current segments and selection.
 */
#include "AccessibleSegmentedControl.h"

#include "AccessibleSegment.h"
#include "SegmentedControl.h"

namespace vl {

AccessibleSegmentedControl::AccessibleSegmentedControl(SegmentedControl* control)
    : QAccessibleWidget(control, QAccessible::PageTabList) {}

AccessibleSegmentedControl::~AccessibleSegmentedControl() {
    // The segments are registered with QAccessible, so they are deleted here through their ids
    // rather than directly.
    for (QAccessible::Id id : std::as_const(m_segments))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleSegmentedControl::factory(const QString& className, QObject* object) {
    if (className == QLatin1String("vl::SegmentedControl"))
        if (auto* control = qobject_cast<SegmentedControl*>(object))
            return new AccessibleSegmentedControl(control);
    return nullptr;
}

SegmentedControl* AccessibleSegmentedControl::control() const {
    return static_cast<SegmentedControl*>(widget());
}

int AccessibleSegmentedControl::childCount() const {
    return control()->numberOfSegments();
}

QAccessibleInterface* AccessibleSegmentedControl::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // value() gives 0 for an index not cached yet, which falls through to making and registering a
    // segment.
    if (const QAccessible::Id id = m_segments.value(index))
        return QAccessible::accessibleInterface(id);
    auto* segment = new AccessibleSegment(control(), index);
    // Registering hands the segment to QAccessible for later lookup by id and for deletion in the
    // destructor.
    m_segments.insert(index, QAccessible::registerAccessibleInterface(segment));
    return segment;
}

int AccessibleSegmentedControl::indexOfChild(const QAccessibleInterface* child) const {
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it) {
        // Segments not cached yet never match, so an interface not made here gives -1.
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* AccessibleSegmentedControl::childAt(int x, int y) const {
    // x and y are screen coordinates. They are mapped into the control to compare with
    // segmentRect, and the first segment containing the point wins.
    const QPoint local = control()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (control()->segmentRect(i).contains(local))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface* AccessibleSegmentedControl::focusChild() const {
    if (!control()->hasFocus())
        return nullptr;
    // The selected segment is the focused child; an out-of-range selection such as -1 makes
    // child() return null.
    return child(control()->selectedSegmentIndex());
}

QString AccessibleSegmentedControl::text(QAccessible::Text type) const {
    // The tab list's value is the title of the selected segment.
    if (type == QAccessible::Value)
        return control()->titleForSegment(control()->selectedSegmentIndex());
    return QAccessibleWidget::text(type);
}

}  // namespace vl
