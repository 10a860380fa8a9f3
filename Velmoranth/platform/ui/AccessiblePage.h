#pragma once

#include "ReadOnlyAccessibleText.h"

#include <QAccessibleWidget>

#include <functional>

namespace vl {

// A widget that shows a web page (an article, a drawing), as screen readers
// should see it: one object of `role` named with the widget's accessible
// name, in place of the web engine's own tree, which reaches them empty.
// Given `text` (an article's), it offers that text to be read; it is focused
// while `holdsKeyboard` says so (a page draws in a window of its own, which
// takes the keyboard from the widgets).
class AccessiblePage : public QAccessibleWidget, public ReadOnlyAccessibleText {
public:
    AccessiblePage(QWidget* widget, QAccessible::Role role, std::function<QString()> text = {},
                   std::function<bool()> holdsKeyboard = {});

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text type) const override;
    using ReadOnlyAccessibleText::text;
    // One run of no attributes over the whole text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    std::function<bool()> m_holdsKeyboard;
};

}  // namespace vl
