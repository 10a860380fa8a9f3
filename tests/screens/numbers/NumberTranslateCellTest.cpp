/*
 * Checks NumberTranslateCell, which reads the digits typed into its field as kanji, kana and
 * romaji and copies the three readings when clicked. The fixture pins the English table, puts a
 * known text on the clipboard and installs a ManualScheduler over a ManualClock through
 * ScopedScheduler, so delayed work runs only when a test advances it. The cell prints to a
 * RecordingConsole. A parameterised suite sends refused edits in through four ways of entering
 * text and checks what the field, the readings and the description show afterwards.
 */
#include "NumberTranslateCell.h"

#include <Hud.h>
#include <Clock.h>
#include <ManualScheduler.h>
#include <RecordingConsole.h>
#include <ScopedScheduler.h>
#include <Strings.h>
#include <VLInteractiveCell.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NumberTranslateCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        vl::Strings::setTableForTesting("en");
        // A refused copy has to leave this text on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        cell.resize(600, 180);
        cell.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    }
    void TearDown() override { vl::Strings::setTableForTesting({}); }

    QStringList readings() const {
        // The three readings in order: kanji, kana, romaji.
        return {cell.numberKanjiLabel()->text(), cell.numberKanaLabel()->text(), cell.numberRomajiLabel()->text()};
    }
    // What the labels show without a number: an empty kanji line or the text of the given reason,
    // the digits hint on the kana line, and an empty romaji line.
    QStringList hint(const char* kanjiLineKey = nullptr) const {
        return {kanjiLineKey ? vl::Strings::text(kanjiLineKey) : QString(), vl::Strings::text("title.digits_hint"),
                QString()};
    }
    void type(const QString& text) { QTest::keyClicks(cell.numberTextField(), text); }
    void backspace() { QTest::keyClick(cell.numberTextField(), Qt::Key_Backspace); }

    // The declaration order builds clock, scheduler and scope before the cell, and destroys them
    // after it.
    vl::ManualClock clock;
    vl::ManualScheduler scheduler{&clock};
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    NumberTranslateCell cell{nullptr, console};
};

TEST_F(NumberTranslateCellTest, EveryKeystrokeReadsTheNumberAndAClickCopiesTheThreeReadings) {
    EXPECT_EQ(readings(), hint());
    type("1");
    // Each keystroke reads the whole field again: "1" reads 一, "12" reads 十二 and "123" reads 百二十三.
    EXPECT_EQ(readings(), (QStringList{"一", "いち", "ichi"}));
    type("2");
    EXPECT_EQ(readings(), (QStringList{"十二", "じゅうに", "jyuu ni"}));
    type("3");
    EXPECT_EQ(readings(), (QStringList{"百二十三", "ひゃくにじゅうさん", "hyaku ni jyuu san"}));

    QTest::mouseClick(cell.stackContainerView(), Qt::LeftButton);
    // The copy joins the three readings with single spaces.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "百二十三 ひゃくにじゅうさん hyaku ni jyuu san");
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("title.copied"));
    // Advancing the manual clock by 1.0 runs the scheduled work that prints the finishing line.
    scheduler.advance(1.0);
    EXPECT_TRUE(console.printed.contains("Copy finished."));
}

TEST_F(NumberTranslateCellTest, ATenthIntegerDigitIsTooLongAndNineDigitsReadAgain) {
    // Nine integer digits still read; a tenth replaces the readings with the overlength hint and
    // clears finalNumberResult, and Backspace back to nine reads again.
    type("123456789");
    ASSERT_EQ(readings()[0], "一億二千三百四十五万六千七百八十九");
    type("0");
    EXPECT_EQ(readings(), hint("title.overlength"));
    EXPECT_EQ(cell.finalNumberResult(), std::nullopt);
    backspace();
    EXPECT_EQ(readings()[0], "一億二千三百四十五万六千七百八十九");
    EXPECT_TRUE(cell.finalNumberResult());
}

// What the field holds no number for has nothing to copy, and says nothing.
TEST_F(NumberTranslateCellTest, AFieldWithoutANumberShowsTheHintAndCopiesNothing) {
    for (const QString& leftOver : {QString(), QStringLiteral(".")}) {
        cell.numberTextField()->clear();
        type("42");
        // setText puts the leftover in directly, without keystrokes; an empty field and a lone "."
        // hold no number.
        cell.numberTextField()->setText(leftOver);
        EXPECT_EQ(readings(), hint()) << leftOver.toStdString();
        QTest::mouseClick(cell.stackContainerView(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
        EXPECT_EQ(vl::Hud::visibleText(), QString());
    }
    cell.numberTextField()->clear();
    // Ten digits are too long, so there is nothing to copy and no HUD appears.
    type("1234567890");
    QTest::mouseClick(cell.stackContainerView(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(vl::Hud::visibleText(), QString());
}

TEST_F(NumberTranslateCellTest, APointedNumberReadsItsDecimals) {
    // A leading point reads as zero point five.
    type(".5");
    EXPECT_EQ(readings(), (QStringList{"零点五", "ゼロてんご", "zero ten go"}));
}

// One refused edit: name labels the case, before is typed first, input is typed or put on the
// clipboard, and way picks how it enters.
struct Refused {
    const char* name;
    QString before;
    QString input;
    enum class Way { typed, pastedByKeys, pastedFromMenu, pastedOverAll } way;
    // What a refused paste says; a refused key says nothing.
    const char* reasonKey = nullptr;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

class RefusedInput : public NumberTranslateCellTest, public ::testing::WithParamInterface<Refused> {};

// A refused edit leaves the field as it was. A refused key leaves the
// readings of what the field holds too; a refused paste says why, in the
// words typing shows, to the eye and to screen readers.
TEST_P(RefusedInput, LeavesTheFieldAsItWasAndAPasteSaysWhy) {
    const Refused& c = GetParam();
    type(c.before);
    const QStringList shown = readings();
    QGuiApplication::clipboard()->setText(c.input);
    switch (c.way) {
    case Refused::Way::typed: type(c.input); break;
    case Refused::Way::pastedByKeys: QTest::keyClick(cell.numberTextField(), Qt::Key_V, Qt::ControlModifier); break;
    case Refused::Way::pastedFromMenu: cell.numberTextField()->paste(); break;
    case Refused::Way::pastedOverAll:
        // Selecting everything first makes the paste try to replace the whole text, not insert
        // into it.
        cell.numberTextField()->selectAll();
        QTest::keyClick(cell.numberTextField(), Qt::Key_V, Qt::ControlModifier);
        break;
    }
    // Every way of entering must leave the field's text exactly as it was typed before.
    EXPECT_EQ(cell.numberTextField()->text(), c.before);
    if (!c.reasonKey) {
        EXPECT_EQ(readings(), shown);
        return;
    }
    EXPECT_EQ(readings(), hint(c.reasonKey));
    // On a desktop the field tells its text again as the refused edit over a
    // selection is undone; the same text is no news.
    emit cell.numberTextField()->textChanged(cell.numberTextField()->text());
    EXPECT_EQ(readings(), hint(c.reasonKey));
    EXPECT_EQ(cell.finalNumberResult(), std::nullopt);
    EXPECT_EQ(cell.numberTextField()->accessibleDescription(), vl::Strings::text(c.reasonKey));
    // end(false) moves the cursor to the end without selecting, so the typed 5 is appended to
    // before.
    cell.numberTextField()->end(false);
    type("5");
    EXPECT_EQ(cell.numberTextField()->text(), c.before + "5");
    EXPECT_NE(readings()[0], vl::Strings::text(c.reasonKey)) << "the next key reads the field again";
}

using Way = Refused::Way;

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedInput,
    ::testing::Values(Refused{"letters", "12", "ab", Way::typed}, Refused{"blank", "12", " ", Way::typed},
                      Refused{"minus", "", "-", Way::typed}, Refused{"second point", "1.2", ".", Way::typed},
                      Refused{"full-width digits", "", QStringLiteral("１２３"), Way::pastedByKeys, "title.digits_only"},
                      Refused{"words around a number", "", "price: 42 yen", Way::pastedByKeys, "title.digits_only"},
                      Refused{"grouping comma", "", "1,000", Way::pastedFromMenu, "title.digits_only"},
                      Refused{"words over a number", "42", "price: 42 yen", Way::pastedOverAll, "title.digits_only"},
                      Refused{"500 digits", "7", QString(500, u'9'), Way::pastedByKeys, "title.overlength"},
                      Refused{"500 digits from the menu", "", QString(500, u'9'), Way::pastedFromMenu,
                              "title.overlength"}),
    [](const auto& info) {
        // gtest parameter names allow only letters, digits and underscores, so "full-width digits"
        // becomes full_width_digits.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_').replace(u'-', u'_');
        return name.toStdString();
    });

}  // namespace
