#include "insertText.h"

#include "SystemFont.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace vl {

void insertText(QTextCursor& cursor, const QString& text, TextKind kind) {
    // A format of its own, families and nothing else: the cursor's would carry
    // on those of the run before it, or an inline image's properties.
    QTextCharFormat format;
    format.setFontFamilies(fontFamilies(kind));
    cursor.insertText(text, format);
}

}  // namespace vl
