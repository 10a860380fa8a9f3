#pragma once

#include <QAccessible>

#include <functional>

namespace vl {

// The text interface of an object whose text is read and never edited: no
// caret, no selection, no character places. `text` gives the whole text
// each time it is asked; without one there is no text to offer.
class ReadOnlyAccessibleText : public QAccessibleTextInterface {
public:
    explicit ReadOnlyAccessibleText(std::function<QString()> text);

    bool hasText() const { return bool(m_text); }
    QString wholeText() const;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    std::function<QString()> m_text;
};

}  // namespace vl
