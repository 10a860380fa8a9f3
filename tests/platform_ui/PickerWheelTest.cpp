/*
 * Drives a PickerWheel of 31 numbered rows, each 50 pixels high in a widget 250 pixels tall, with
 * keys, mouse-wheel notches, drags and clicks. A signal spy counts rowSelected. The tests expect
 * the signal only when user input moves the selection to another row. setSelectedRow, a shorter
 * row list and pushing against either end emit nothing. The last test checks that a row too wide
 * for the wheel is drawn in a smaller font while the other rows keep the chosen font.
 */
#include "FocusRing.h"
#include "PickerWheel.h"
#include "SystemFont.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class PickerWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QStringList rows;
        for (int i = 1; i <= 31; ++i)
            rows << QString::number(i);
        // Rows "1" to "31" have indexes 0 to 30, so End is expected at row 30.
        wheel.setRows(rows);
        wheel.setRowHeight(50);
        wheel.resize(120, 250);
        wheel.show();
        // Waiting until the window is exposed makes its geometry and its mapping to global
        // coordinates valid before any event is sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wheel));
    }

    void turnMouseWheel(int angle) {
        const QPointF at = wheel.rect().center();
        // The angle delta is in eighths of a degree, so 120 is one standard notch; a negative
        // vertical delta is taken as a turn towards the user.
        QWheelEvent event(at, wheel.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&wheel, &event);
    }

    vl::PickerWheel wheel;
    // The spy is declared after the wheel so it can connect to it, and it is destroyed before the
    // wheel.
    QSignalSpy selected{&wheel, &vl::PickerWheel::rowSelected};
};

TEST_F(PickerWheelTest, KeysAndTheMouseWheelTurnItAndTellEachNewRow) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int row;
    };
    // Each step starts from the row the one before left: Down goes 0 to 1, Page Down adds
    // pageRows(), Page Up goes back to 1, and so on. Two notches from row 0 reach 2. The first
    // half notch of 60 leaves row 2, and the second half completes a notch back to row 1, so the
    // partial turns add up.
    const Step steps[] = {
        {"Down", [&] { QTest::keyClick(&wheel, Qt::Key_Down); }, 1},
        {"Page Down", [&] { QTest::keyClick(&wheel, Qt::Key_PageDown); }, 1 + wheel.pageRows()},
        {"Page Up", [&] { QTest::keyClick(&wheel, Qt::Key_PageUp); }, 1},
        {"Up", [&] { QTest::keyClick(&wheel, Qt::Key_Up); }, 0},
        {"End", [&] { QTest::keyClick(&wheel, Qt::Key_End); }, 30},
        {"Home", [&] { QTest::keyClick(&wheel, Qt::Key_Home); }, 0},
        {"two notches towards the user", [&] { turnMouseWheel(-240); }, 2},
        {"half a notch back", [&] { turnMouseWheel(60); }, 2},
        {"another half", [&] { turnMouseWheel(60); }, 1},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(wheel.selectedRow(), step.row) << step.what;
    }
    // Eight of the nine steps change the row. The first half notch changes nothing and is not
    // announced, and the last signal carries row 1.
    EXPECT_EQ(selected.count(), 8);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
}

TEST_F(PickerWheelTest, ItStopsAtItsEndsWithoutTellingAgain) {
    // From row 0, Up and an upward notch have nowhere to go, and from row 30 Page Down stays at
    // 30. None of these is announced, and neither is setSelectedRow.
    QTest::keyClick(&wheel, Qt::Key_Up);
    turnMouseWheel(120);
    wheel.setSelectedRow(30);
    QTest::keyClick(&wheel, Qt::Key_PageDown);
    EXPECT_EQ(wheel.selectedRow(), 30);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(PickerWheelTest, ADragSettlesOnTheNearestRowAndAClickTurnsTheClickedRowIn) {
    const QPoint middle = wheel.rect().center();
    // Dragged up by 2.6 rows.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, middle);
    // The press is at the centre and the moves go 60 and then 130 pixels above it. 130 / 50 is 2.6
    // rows, and settling on the nearest row gives row 3.
    for (int up : {60, 130}) {
        const QPointF at = middle - QPoint(0, up);
        QMouseEvent move(QEvent::MouseMove, at, wheel.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&wheel, &move);
    }
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, middle - QPoint(0, 130));
    EXPECT_EQ(wheel.selectedRow(), 3);

    // A click one row height below the centre lands on the row after the selected one, so 3
    // becomes 4. The drag and the click give the two signals.
    QTest::mouseClick(&wheel, Qt::LeftButton, {}, middle + QPoint(0, 50));
    EXPECT_EQ(wheel.selectedRow(), 4);
    EXPECT_EQ(selected.count(), 2);
}

TEST_F(PickerWheelTest, ShorterRowsKeepTheRowOrComeBackToTheLast) {
    wheel.setSelectedRow(30);
    // With 28 rows, row 30 no longer exists and the selection falls back to the last row, 27. Row
    // 10 later survives a cut to 20 rows and stays selected, and neither change emits.
    wheel.setRows(wheel.rows().mid(0, 28));
    EXPECT_EQ(wheel.selectedRow(), 27);
    wheel.setSelectedRow(10);
    wheel.setRows(wheel.rows().mid(0, 20));
    EXPECT_EQ(wheel.selectedRow(), 10);
    EXPECT_EQ(selected.count(), 0);
}

// "September" at the date picker's size is wider than a half-width wheel:
// drawn at that size it would touch the band's ends or be cut.
TEST_F(PickerWheelTest, ARowTooWideForTheWheelIsDrawnSmallerAndTheOthersKeepTheFont) {
    const QFont font = vl::systemFont(25, QFont::Medium);
    wheel.setRowFont(font);
    wheel.setRows({"5", "September"});
    struct Case {
        int row;
        int width;
        bool smaller;
    };
    for (const Case& c : {Case{0, 120, false}, Case{1, 120, true}, Case{1, 200, false}}) {
        wheel.resize(c.width, 250);
        const QFont drawn = wheel.fontForRow(c.row);
        // Clear of the band's inset and its focus ring on either side, with air.
        const qreal room = c.width - 2 * (2 + vl::FocusRing::lineWidth + 4);
        EXPECT_LE(QFontMetricsF(drawn).horizontalAdvance(wheel.rows()[c.row]), room) << c.row << ' ' << c.width;
        // Only "September" at width 120 is expected to shrink; "5", and the same word at width
        // 200, keep the chosen pixel size.
        EXPECT_EQ(drawn.pixelSize() < font.pixelSize(), c.smaller) << c.row << ' ' << c.width;
    }
}

}  // namespace
