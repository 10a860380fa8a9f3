#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace vl {

class SegmentedControl;

// What screen readers see of a segmented control: a tab list named by the
// control's accessible name, with one tab per segment that says whether it
// is selected and can be pressed to choose it.
class AccessibleSegmentedControl : public QAccessibleWidget {
public:
    explicit AccessibleSegmentedControl(SegmentedControl* control);
    ~AccessibleSegmentedControl() override;

    static QAccessibleInterface* factory(const QString& className, QObject* object);

    SegmentedControl* control() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text type) const override;

private:
    mutable QHash<int, QAccessible::Id> m_segments;
};

}  // namespace vl
