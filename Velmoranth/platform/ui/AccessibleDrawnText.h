#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace vl {

// A widget that paints its text itself (or shows it without letting it be
// edited), seen by screen readers as the label it looks like: its name is
// the text it shows, read through `text` whenever it is asked; a widget
// given an accessible name keeps that name and offers its text as value.
// Either way the text is also offered as the object's text, which is how a
// screen reader reads (and follows) the contents of a field.
class AccessibleDrawnText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleDrawnText(QWidget* widget, std::function<QString()> text);

    // The interface of an AttributedLabel.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    QString text(QAccessible::Text type) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text, read-only: no caret and no selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    std::function<QString()> m_text;
};

}  // namespace vl
