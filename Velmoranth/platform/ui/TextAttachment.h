#pragma once

#include "Image.h"

#include <QRectF>
#include <QTextFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

namespace vl {

// An image inline in rich text. `bounds` places it against the text line:
// y is the distance of the image's bottom above the baseline (negative: below
// it), width and height its size in points; an empty size uses the image's.
// `text` is what the image shows (a kana, a kanji), which screen readers
// read in its place.
struct TextAttachment {
    Image image;
    QRectF bounds;
    QString text = {};

    // The format character that places this attachment in a document.
    static constexpr int objectType = QTextFormat::UserObject + 1;

    // Inserts the attachment at the cursor. The document must have had
    // registerIn() called on it once.
    void insert(QTextCursor& cursor) const;
    // Teaches a document to lay out and draw attachments.
    static void registerIn(QTextDocument* document);

    // The size the attachment takes in its line.
    QSizeF layoutSize() const;

    // The attachment a format character places, if it places one.
    static std::optional<TextAttachment> fromFormat(const QTextFormat& format);
};

}  // namespace vl

Q_DECLARE_METATYPE(vl::TextAttachment)
