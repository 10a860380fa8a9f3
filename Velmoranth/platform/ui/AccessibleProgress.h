#pragma once

#include <QAccessibleWidget>

#include <functional>
#include <optional>

namespace vl {

// A progress line or bar the program draws itself, seen by screen readers
// as a progress bar: its name, and its share done as a value from 0 to 100
// (read through `fraction`, none while it has no progress yet).
class AccessibleProgress : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleProgress(QWidget* widget, std::function<std::optional<double>()> fraction);

    QString text(QAccessible::Text type) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

    // The percentage shown for a fraction: whole numbers, within 0 to 100.
    static int percent(double fraction);

private:
    std::function<std::optional<double>()> m_fraction;
};

}  // namespace vl
