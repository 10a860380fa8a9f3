#include "AccessibleDrawnText.h"

#include "AttributedLabel.h"

namespace vl {

AccessibleDrawnText::AccessibleDrawnText(QWidget* widget, std::function<QString()> text)
    : QAccessibleWidget(widget, QAccessible::StaticText), m_text(std::move(text)) {}

QAccessibleInterface* AccessibleDrawnText::factory(const QString& className, QObject* object) {
    if (className == QLatin1String("vl::AttributedLabel"))
        if (auto* label = qobject_cast<AttributedLabel*>(object))
            return new AccessibleDrawnText(label, [label] { return label->plainText(); });
    return nullptr;
}

QString AccessibleDrawnText::text(QAccessible::Text type) const {
    const bool named = !widget()->accessibleName().isEmpty();
    if ((type == QAccessible::Name && !named) || (type == QAccessible::Value && named))
        return m_text();
    return QAccessibleWidget::text(type);
}

}  // namespace vl
