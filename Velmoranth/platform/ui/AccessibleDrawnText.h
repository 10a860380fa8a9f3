#pragma once

#include <QAccessibleWidget>

#include <functional>

namespace vl {

// A widget that paints its text itself (or shows it without letting it be
// edited), seen by screen readers as the label it looks like: its name is
// the text it shows, read through `text` whenever it is asked; a widget
// given an accessible name keeps that name and offers its text as value.
class AccessibleDrawnText : public QAccessibleWidget {
public:
    AccessibleDrawnText(QWidget* widget, std::function<QString()> text);

    // The interface of an AttributedLabel.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    QString text(QAccessible::Text type) const override;

private:
    std::function<QString()> m_text;
};

}  // namespace vl
