#include "AccessibleDrawnText.h"

#include "AttributedLabel.h"

namespace vl {

AccessibleDrawnText::AccessibleDrawnText(QWidget* widget, std::function<QString()> text)
    : QAccessibleWidget(widget, QAccessible::StaticText), m_text(std::move(text)) {}

QAccessibleInterface* AccessibleDrawnText::factory(const QString& className, QObject* object) {
    if (className == QLatin1String("vl::AttributedLabel"))
        if (auto* label = qobject_cast<AttributedLabel*>(object))
            return new AccessibleDrawnText(label, [label] { return label->accessibleText(); });
    return nullptr;
}

QString AccessibleDrawnText::text(QAccessible::Text type) const {
    const bool named = !widget()->accessibleName().isEmpty();
    if ((type == QAccessible::Name && !named) || (type == QAccessible::Value && named))
        return m_text();
    return QAccessibleWidget::text(type);
}

void* AccessibleDrawnText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleDrawnText::text(int startOffset, int endOffset) const {
    const QString all = m_text();
    const int start = qBound(0, startOffset, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int AccessibleDrawnText::characterCount() const {
    return int(m_text().size());
}

void AccessibleDrawnText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QRect AccessibleDrawnText::characterRect(int) const {
    return {};
}

int AccessibleDrawnText::offsetAtPoint(const QPoint&) const {
    return -1;
}

QString AccessibleDrawnText::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace vl
