#include "AccessiblePage.h"

#include <QWidget>

namespace vl {

AccessiblePage::AccessiblePage(QWidget* widget, QAccessible::Role role, std::function<QString()> text,
                               std::function<bool()> holdsKeyboard)
    : QAccessibleWidget(widget, role), m_text(std::move(text)), m_holdsKeyboard(std::move(holdsKeyboard)) {}

QAccessible::State AccessiblePage::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = m_holdsKeyboard && m_holdsKeyboard();
    state.readOnly = true;
    return state;
}

void* AccessiblePage::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface && m_text)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessiblePage::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessiblePage::text(QAccessible::Text type) const {
    return QAccessibleWidget::text(type);
}

QString AccessiblePage::text(int startOffset, int endOffset) const {
    return m_text ? m_text().mid(startOffset, endOffset - startOffset) : QString();
}

int AccessiblePage::characterCount() const {
    return m_text ? int(m_text().size()) : 0;
}

QString AccessiblePage::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace vl
