/*
 * Gives a self-drawn label a static-text accessible object. Its name or value is the label's text,
 * fetched through a callback on every request, and its text interface comes from
 * ReadOnlyAccessibleText.
 */
#include "AccessibleDrawnText.h"

#include "AttributedLabel.h"

namespace vl {

AccessibleDrawnText::AccessibleDrawnText(QWidget* widget, std::function<QString()> text)
    : QAccessibleWidget(widget, QAccessible::StaticText), ReadOnlyAccessibleText(std::move(text)) {}

// Used as an accessibility factory. It answers only for vl::AttributedLabel objects and returns
// null for any other class, leaving those to other factories.
QAccessibleInterface* AccessibleDrawnText::factory(const QString& className, QObject* object) {
    if (className == QLatin1String("vl::AttributedLabel"))
        if (auto* label = qobject_cast<AttributedLabel*>(object))
            return new AccessibleDrawnText(label, [label] { return label->accessibleText(); });
    return nullptr;
}

QString AccessibleDrawnText::text(QAccessible::Text type) const {
    const bool named = !widget()->accessibleName().isEmpty();
    // Exactly one of name and value carries the text: the name when the widget has no accessible
    // name, the value when it has one. Every other kind comes from QAccessibleWidget.
    if ((type == QAccessible::Name && !named) || (type == QAccessible::Value && named))
        return wholeText();
    return QAccessibleWidget::text(type);
}

void* AccessibleDrawnText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleDrawnText::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace vl
