/*
 * Answers assistive technology's text queries from a callback that is asked on every call. It
 * offers ranges of that text and reports a caret at 0, no selection and no character geometry.
 */
#include "ReadOnlyAccessibleText.h"

#include <utility>

namespace vl {

ReadOnlyAccessibleText::ReadOnlyAccessibleText(std::function<QString()> text) : m_text(std::move(text)) {}

QString ReadOnlyAccessibleText::wholeText() const {
    return m_text ? m_text() : QString();
}

QString ReadOnlyAccessibleText::text(int startOffset, int endOffset) const {
    const QString all = wholeText();
    const int start = qBound(0, startOffset, int(all.size()));
    // A negative end means the end of the text. Other offsets are clamped so the end never comes
    // before the start: (3, 1) on "hello" gives an empty string.
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int ReadOnlyAccessibleText::characterCount() const {
    return int(wholeText().size());
}

void ReadOnlyAccessibleText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

}  // namespace vl
