/*
 * Checks how an image attachment reserves room in a line of text and that a document lays it out
 * inline once the attachment type is registered.
 */
#include "TextAttachment.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

vl::Image squareImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return vl::Image(image);
}

// The height is the part of the rect above the baseline, which is its bottom edge. (0, -2, 16, 16)
// gives 14, and (0, 3, 20, 20) gives 23. An empty rect falls back to the image's own 32 by 32.
TEST(TextAttachmentTest, LineRoomIsThePartAboveTheBaseline) {
    EXPECT_EQ((vl::TextAttachment{squareImage(), QRectF(0, -2, 16, 16)}).layoutSize(), QSizeF(16, 14));
    EXPECT_EQ((vl::TextAttachment{squareImage(), QRectF(0, 3, 20, 20)}).layoutSize(), QSizeF(20, 23));
    EXPECT_EQ((vl::TextAttachment{squareImage(), QRectF()}).layoutSize(), QSizeF(32, 32));
}

TEST(TextAttachmentTest, DocumentLaysOutTheAttachmentInline) {
    QTextDocument document;
    vl::TextAttachment::registerIn(&document);
    QTextCursor cursor(&document);
    cursor.insertText("a ");
    vl::TextAttachment{squareImage(), QRectF(0, 0, 40, 40)}.insert(cursor);
    cursor.insertText(" b");
    // The count is "a " plus one character for the attachment plus " b", which is five, plus the
    // document's closing paragraph separator.
    EXPECT_EQ(document.characterCount(), 6);
    EXPECT_GE(document.documentLayout()->documentSize().height(), 40.0);
}

}  // namespace
