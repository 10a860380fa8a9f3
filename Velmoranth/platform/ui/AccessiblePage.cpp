/*
 * Presents a web-page widget as one childless, read-only accessible object of the given role. Its
 * focus comes from a callback, and a text interface is offered only when text was given.
 */
#include "AccessiblePage.h"

#include <QWidget>

namespace vl {

AccessiblePage::AccessiblePage(QWidget* widget, QAccessible::Role role, std::function<QString()> text,
                               std::function<bool()> holdsKeyboard)
    : QAccessibleWidget(widget, role),
      ReadOnlyAccessibleText(std::move(text)),
      m_holdsKeyboard(std::move(holdsKeyboard)) {}

QAccessible::State AccessiblePage::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // An empty callback is never called; the page then reports unfocused whatever the widget's own
    // focus.
    state.focused = m_holdsKeyboard && m_holdsKeyboard();
    state.readOnly = true;
    return state;
}

void* AccessiblePage::interface_cast(QAccessible::InterfaceType type) {
    // Only when hasText() holds is the text interface handed out; otherwise the request falls
    // through to QAccessibleWidget.
    if (type == QAccessible::TextInterface && hasText())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The name and description come unchanged from QAccessibleWidget, so the page is named by the
// widget's accessible name.
QString AccessiblePage::text(QAccessible::Text type) const {
    return QAccessibleWidget::text(type);
}

QString AccessiblePage::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace vl
