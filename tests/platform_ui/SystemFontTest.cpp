#include "SystemFont.h"

#include "FontConfigurationWarmUp.h"
#include "Strings.h"
#include "insertText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The widgets that keep the default font (menus, tooltips, message boxes) get
// the screens' family, at the size the desktop chose.
TEST(SystemFontTest, TheDefaultFontTakesTheScreensFamilyAtTheDesktopsSize) {
    const QFont desktop = QApplication::font();
    vl::useSystemFamilyByDefault();
    const QFont font = QApplication::font();
    QApplication::setFont(desktop);

    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(vl::systemFont(12)).family());
    EXPECT_EQ(font.pointSizeF(), desktop.pointSizeF());
    EXPECT_EQ(font.pixelSize(), desktop.pixelSize());
}

class TextKindTest : public ::testing::Test {
protected:
    void TearDown() override { vl::Strings::setTableForTesting({}); }
};

// The one rule: Japanese text in the shipped Japanese cut whatever the
// interface language, interface text in its language's cut (English in the
// Japanese one, whose Latin is every region's and whose punctuation is
// Latin), each followed by the full face of its own region; at the size and
// weight asked for.
TEST_F(TextKindTest, EachKindOfTextDrawsWithTheShippedFaceOfItsRegion) {
    struct Case {
        const char* table;
        vl::TextKind kind;
        QStringList families;
    };
    const QStringList simplified{"Velmoranth Sans", "Noto Sans CJK SC"};
    const QStringList traditional{"Velmoranth Sans TC", "Noto Sans CJK TC"};
    const QStringList japanese{"Velmoranth Sans JP", "Noto Sans CJK JP"};
    const Case cases[] = {
        {"base", vl::TextKind::interface, simplified}, {"base", vl::TextKind::japanese, japanese},
        {"tc", vl::TextKind::interface, traditional},  {"tc", vl::TextKind::japanese, japanese},
        {"en", vl::TextKind::interface, japanese},     {"en", vl::TextKind::japanese, japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << (c.kind == vl::TextKind::japanese ? " japanese" : " interface"));
        vl::Strings::setTableForTesting(c.table);
        EXPECT_EQ(vl::fontFamilies(c.kind), c.families);
        for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            const QFont font = vl::systemFont(15, weight, c.kind);
            EXPECT_EQ(font.families(), c.families);
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), c.families.first());
            EXPECT_EQ(info.pixelSize(), 15);
            EXPECT_EQ(info.bold(), weight == QFont::Bold);
        }
    }
}

// A character the cut lacks comes from the full face of the same region,
// never from another region's, whose letterforms differ.
TEST_F(TextKindTest, WhatACutLacksFallsBackToTheFullFaceOfItsRegion) {
    struct Case {
        const char* table;
        vl::TextKind kind;
        const char* family;
    };
    const Case cases[] = {{"base", vl::TextKind::japanese, "Noto Sans CJK JP"},
                          {"base", vl::TextKind::interface, "Noto Sans CJK SC"},
                          {"tc", vl::TextKind::interface, "Noto Sans CJK TC"}};
    // Nothing the program writes holds this kanji (bone), so no cut does.
    const QString lacking = QStringLiteral("骨");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        vl::Strings::setTableForTesting(c.table);
        QTextLayout layout(lacking, vl::systemFont(20, QFont::Normal, c.kind));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs.first().rawFont().familyName(), c.family);
    }
}

// A label that shows a reading at one time and a hint at another keeps its
// size and weight across the two kinds.
TEST_F(TextKindTest, AFontOfAnotherKindKeepsItsSizeAndWeight) {
    vl::Strings::setTableForTesting("base");
    const QFont japanese = vl::fontOfKind(vl::systemFont(17, QFont::Bold), vl::TextKind::japanese);
    EXPECT_EQ(japanese, vl::japaneseFont(17, QFont::Bold));
    EXPECT_EQ(vl::fontOfKind(japanese, vl::TextKind::interface), vl::boldSystemFont(17));
}

// The Japanese words of a sentence take the Japanese families and nothing
// else: the size and weight stay the document's, and the text after them
// returns to the interface's.
TEST_F(TextKindTest, ARunOfJapaneseInsideASentenceKeepsTheSentencesSizeAndWeight) {
    vl::Strings::setTableForTesting("base");
    QTextDocument document;
    document.setDefaultFont(vl::systemFont(17, QFont::Medium));
    QTextCursor cursor(&document);
    vl::insertText(cursor, QStringLiteral("源自"), vl::TextKind::interface);
    vl::insertText(cursor, QStringLiteral("今"), vl::TextKind::japanese);
    vl::insertText(cursor, QStringLiteral("的"), vl::TextKind::interface);

    QStringList families;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QFont font = it.fragment().charFormat().font().resolve(document.defaultFont());
        EXPECT_EQ(font.pixelSize(), 17);
        EXPECT_EQ(font.weight(), document.defaultFont().weight());
        families << font.families().value(0);
    }
    EXPECT_EQ(families, QStringList({"Velmoranth Sans", "Velmoranth Sans JP", "Velmoranth Sans"}));
}

// The shipped font has a regular and a bold face. Other weights are named as
// the face that draws them, so one size makes one font engine per face.
TEST(SystemFontTest, WeightsTheShippedFontLacksAreNamedAsTheFaceThatDrawsThem) {
    struct Case {
        QFont::Weight asked;
        QFont::Weight named;
    };
    for (const Case& c : {Case{QFont::Light, QFont::Normal}, Case{QFont::Normal, QFont::Normal},
                          Case{QFont::Medium, QFont::Normal}, Case{QFont::DemiBold, QFont::Bold},
                          Case{QFont::Bold, QFont::Bold}, Case{QFont::Black, QFont::Bold}}) {
        SCOPED_TRACE(testing::Message() << "weight " << c.asked);
        const QFont font = vl::systemFont(15, c.asked);
        EXPECT_EQ(font.weight(), c.named);
        QFont asked = font;
        asked.setWeight(c.asked);
        EXPECT_FALSE(QFontInfo(font).styleName().isEmpty());
        EXPECT_EQ(QFontInfo(font).styleName(), QFontInfo(asked).styleName());
    }
}

// The program's start adds the interface font to the font configuration on
// the warm-up thread, before the font database is first read: the screens
// draw with it, and it is never registered with Qt on the main thread.
TEST(SystemFontTest, TheWarmUpAddsTheInterfaceFontBeforeTheFontDatabaseIsRead) {
    vl::FontConfigurationWarmUp warmUp;
    warmUp.addInterfaceFonts();
    warmUp.finish();

    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"Velmoranth Sans", "Velmoranth Sans TC", "Velmoranth Sans JP"})
        EXPECT_TRUE(installed.contains(family)) << family;
    EXPECT_EQ(QFontInfo(vl::japaneseFont(15)).family(), "Velmoranth Sans JP");
    EXPECT_EQ(QFontInfo(vl::boldSystemFont(15, vl::TextKind::japanese)).family(), "Velmoranth Sans JP");
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(0).isEmpty());
}

}  // namespace
