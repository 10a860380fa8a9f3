/*
 * Tests the layout of vl::AttributedLabel, whose text is filled through a QTextCursor and may hold
 * TextAttachment pictures. Its height for a given width grows for a picture that hangs below the
 * last line and for narrow wrapping. The character format of an inserted picture can also be
 * turned back into its attachment, bounds included.
 */
#include "QtPrinters.h"

#include "AttributedLabel.h"
#include "TextAttachment.h"

#include <QFontMetricsF>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// A solid square, so the picture has real pixels of the given side.
vl::Image square(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return vl::Image(image);
}

TEST(AttributedLabelTest, MakesRoomForAPictureHangingBelowTheLastLine) {
    vl::AttributedLabel label;
    QFont font;
    font.setPixelSize(17);
    label.setFont(font);
    QTextCursor cursor = label.replaceText();
    cursor.insertText("from ");
    const int textOnly = label.heightForWidth(400);

    // With y at -8 and a height of 30, the picture stands 22 above the baseline and hangs 8 below
    // it, as the expectation below reads these bounds.
    vl::TextAttachment{square(30), QRectF(0, -8, 30, 30)}.insert(cursor);
    cursor.insertText(" end");
    EXPECT_EQ(label.plainText(), QString("from ") + QChar::ObjectReplacementCharacter + " end");
    // Worked check: the line needs 22 above the baseline plus the font's descent, and the picture
    // then overruns the descent by 8 minus that descent. One pixel is allowed for rounding.
    const qreal below = 8 - QFontMetricsF(font).descent();
    EXPECT_GE(label.heightForWidth(400), 22 + QFontMetricsF(font).descent() + below - 1);
    EXPECT_GT(label.heightForWidth(400), textOnly);
}

TEST(AttributedLabelTest, NarrowWidthsWrapOntoMoreLines) {
    vl::AttributedLabel label;
    label.setWrapMode(QTextOption::WordWrap);
    label.replaceText().insertText("one two three four five six seven eight nine ten");
    // More than twice the one-line height at a width of 60 means the ten words broke over at least
    // three lines.
    EXPECT_GT(label.heightForWidth(60), 2 * label.heightForWidth(1000));
}

TEST(AttributedLabelTest, FindsTheAttachmentAFormatPlaces) {
    QTextCharFormat plain;
    // A format that no attachment made gives no value, rather than an empty attachment.
    EXPECT_FALSE(vl::TextAttachment::fromFormat(plain).has_value());
    QTextDocument document;
    vl::TextAttachment::registerIn(&document);
    QTextCursor cursor(&document);
    vl::TextAttachment{square(10), QRectF(1, -2, 10, 10)}.insert(cursor);
    cursor.movePosition(QTextCursor::Start);
    // Selects the one inserted character, because charFormat reports the character before the
    // cursor; at the very start it would give no attachment's format.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const auto found = vl::TextAttachment::fromFormat(cursor.charFormat());
    ASSERT_TRUE(found.has_value());
    // The bounds come back as given, negative y included.
    EXPECT_EQ(found->bounds, QRectF(1, -2, 10, 10));
}

}  // namespace
