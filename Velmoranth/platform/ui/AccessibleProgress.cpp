/*
 * Reports a self-drawn progress indicator as a progress bar whose value interface runs from 0 to
 * 100, reading the fraction through a callback on every request.
 */
#include "AccessibleProgress.h"

#include <QLocale>

#include <cmath>

namespace vl {

AccessibleProgress::AccessibleProgress(QWidget* widget, std::function<std::optional<double>()> fraction)
    : QAccessibleWidget(widget, QAccessible::ProgressBar), m_fraction(std::move(fraction)) {}

int AccessibleProgress::percent(double fraction) {
    // NaN and infinities count as 0. Other values are clamped to 0..1 and rounded, so 0.004 gives
    // 0, 0.456 gives 46 and 1.2 gives 100.
    if (!std::isfinite(fraction))
        return 0;
    return int(std::lround(qBound(0.0, fraction, 1.0) * 100.0));
}

QVariant AccessibleProgress::currentValue() const {
    return percent(m_fraction().value_or(0.0));
}

QString AccessibleProgress::text(QAccessible::Text type) const {
    // The value text is the percentage in the user's locale with that locale's percent sign, such
    // as 46%. It reads 0% while there is no fraction yet.
    if (type == QAccessible::Value)
        return QLocale().toString(currentValue().toInt()) + QLocale().percent();
    return QAccessibleWidget::text(type);
}

void* AccessibleProgress::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

}  // namespace vl
