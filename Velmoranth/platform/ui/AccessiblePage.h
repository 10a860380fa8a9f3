#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace vl {

// A widget that shows a web page (an article, a drawing), as screen readers
// should see it: one object of `role` named with the widget's accessible
// name, in place of the web engine's own tree, which reaches them empty.
// Given `text` (an article's), it offers that text to be read; it is focused
// while `holdsKeyboard` says so (a page draws in a window of its own, which
// takes the keyboard from the widgets).
class AccessiblePage : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessiblePage(QWidget* widget, QAccessible::Role role, std::function<QString()> text = {},
                   std::function<bool()> holdsKeyboard = {});

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Read only: no selection, no caret to move.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(QAccessible::Text type) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    std::function<QString()> m_text;
    std::function<bool()> m_holdsKeyboard;
};

}  // namespace vl
