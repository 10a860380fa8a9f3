#pragma once

#include "ReadOnlyAccessibleText.h"

#include <QAccessibleWidget>

#include <functional>

namespace vl {

// A widget that paints its text itself (or shows it without letting it be
// edited), seen by screen readers as the label it looks like: its name is
// the text it shows, read through `text` whenever it is asked; a widget
// given an accessible name keeps that name and offers its text as value.
// Either way the text is also offered as the object's text, which is how a
// screen reader reads (and follows) the contents of a field.
class AccessibleDrawnText : public QAccessibleWidget, public ReadOnlyAccessibleText {
public:
    AccessibleDrawnText(QWidget* widget, std::function<QString()> text);

    // The interface of an AttributedLabel.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    QString text(QAccessible::Text type) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    using ReadOnlyAccessibleText::text;
    // No attributes: an empty run at `offset`, as a line edit answers.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace vl
