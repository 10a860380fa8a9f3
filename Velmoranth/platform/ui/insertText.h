#pragma once

#include "TextKind.h"

#include <QString>

class QTextCursor;

namespace vl {

// Writes `text` at `cursor` in the letterforms of its kind, at the size and
// weight of the document's font: the Japanese words of a sentence in the
// interface language keep their Japanese forms.
void insertText(QTextCursor& cursor, const QString& text, TextKind kind);

}  // namespace vl
