/*
 * Checks picking a month and day: the month-length helpers, DateCell's labels and how its names
 * fit their tiles, the colours of VLPickerView's box, the wheels driving a card, the ways to hide
 * the picker, and the box geometry. Every clock is a ManualClock set to 10:00 on a fixed date, so
 * "today" and the year's February come from the test. The fixture shows an 800×900 screen widget
 * that parents each picker. Wired links a card and a picker the way the screen does: the picker's
 * callback writes the card, and the card's date seeds the picker.
 */
#include "DateCell.h"
#include "DayWheel.h"
#include "VLPickerView.h"

#include <Appearance.h>
#include <ImageView.h>
#include <LayerView.h>
#include <PickerWheel.h>
#include <PropertyAnimator.h>
#include <Strings.h>
#include <SystemColors.h>
#include <VLButton.h>

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The default of 31 January means that turning the month wheel from January lands on a shorter
// month.
vl::ManualClock clockIn(int year, int month = 1, int day = 31) {
    return vl::ManualClock(QDateTime(QDate(year, month, day), QTime(10, 0)));
}

// 2027 is a common year and 2028 a leap year; only February differs, 28 against 29, which shows
// the helpers take the year from the clock.
TEST(DayWheelTest, EveryMonthHasItsLengthInTheClocksYear) {
    const vl::ManualClock common = clockIn(2027);
    const vl::ManualClock leap = clockIn(2028);
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(daysInCurrentMonth(dateInCurrentYear(month, common)), lengths[month - 1]) << month;
        EXPECT_EQ(daysInCurrentMonth(dateInCurrentYear(month, leap)), month == 2 ? 29 : lengths[month - 1]) << month;
    }
}

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        vl::Strings::setTableForTesting("en");
        screen.resize(800, 900);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }
    void TearDown() override { vl::Strings::setTableForTesting({}); }

    // The picker wired to a date card as the screen wires them.
    struct Wired {
        // The card has no parent and the picker sits on the screen; the callback captures this, so
        // a Wired must stay where it was built and must not be copied or moved.
        explicit Wired(QWidget* screen, const vl::Clock& clock) : cell(nullptr, clock), picker(screen, clock) {
            picker.timeDidPickedCallback = [this](QuickLookTime date) { cell.setPickedDate(date); };
            // Seeds the picker with the card's date, so both start equal before any wheel turns.
            picker.setCurrentDate(cell.pickedDate());
        }
        DateCell cell;
        VLPickerView picker;
    };

    QWidget screen;
};

TEST_F(DatePickerTest, TheCardOpensOnTodayAndReadsTheMonthAndTheDay) {
    const vl::ManualClock clock = clockIn(2027, 3, 31);
    // On 31 March 2027 the card opens on {3, 31} and spells the month and day in kanji and kana,
    // with the month name from the English table.
    DateCell cell(nullptr, clock);
    ASSERT_EQ(cell.pickedDate(), (QuickLookTime{3, 31}));
    EXPECT_EQ(cell.monthTraditionalNameLabel()->text(), "三月(弥生)");
    EXPECT_EQ(cell.kanaLabel()->text(), "さんがつ");
    EXPECT_EQ(cell.dayKanjiLabel()->text(), "三十一日");
    EXPECT_EQ(cell.dayKanaLabel()->text(), "さんじゅういちにち");
    EXPECT_EQ(cell.monthLabel()->text(), "March");
}

// "September" and "December" are wider than a tile at the tiles' usual size.
TEST_F(DatePickerTest, EveryMonthAndDayNameFitsOnItsTileInEveryLanguage) {
    const vl::ManualClock clock = clockIn(2027);
    for (const char* language : {"base", "en", "tc"}) {
        vl::Strings::setTableForTesting(language);
        DateCell cell(nullptr, clock);
        // Measures the name's advance in its own font against the tile's width less its layout's
        // content margins.
        const auto fits = [](const vl::ImageView* tile, const QLabel* name) {
            const int room = (tile->rect() - tile->layout()->contentsMargins()).width();
            return QFontMetrics(name->font()).horizontalAdvance(name->text()) <= room;
        };
        for (int month = 1; month <= 12; ++month) {
            cell.setPickedDate(QuickLookTime{month, 1});
            EXPECT_TRUE(fits(cell.monthBackgroundImageView(), cell.monthLabel()))
                << language << ' ' << cell.monthLabel()->text().toStdString();
        }
        for (int day = 1; day <= 31; ++day) {
            cell.setPickedDate(QuickLookTime{1, day});
            EXPECT_TRUE(fits(cell.dayBackgroundImageView(), cell.dayLabel()))
                << language << ' ' << cell.dayLabel()->text().toStdString();
        }
    }
}

// In the dark the box's shadow is lost on the black screen: its surface and
// its edge must stand apart from the screen by themselves.
TEST_F(DatePickerTest, ThePickersBoxStandsApartFromTheScreenInBothAppearances) {
    // Blends a over under by a's alpha and returns the largest channel difference from under. For
    // example, white at alpha 0.5 over black gives 255×0.5 = 127.5 on every channel, so apart is
    // 127.5.
    const auto apart = [](const QColor& a, const QColor& under) {
        const qreal alpha = a.alphaF();
        const auto channel = [&](int top, int bottom) { return top * alpha + bottom * (1 - alpha); };
        return std::max({std::abs(channel(a.red(), under.red()) - under.red()),
                         std::abs(channel(a.green(), under.green()) - under.green()),
                         std::abs(channel(a.blue(), under.blue()) - under.blue())});
    };
    const vl::ManualClock clock = clockIn(2027);
    for (const bool dark : {false, true}) {
        // The appearance is set before each picker is built, and the override is cleared after the
        // loop.
        vl::Appearance::setDarkForTesting(dark);
        VLPickerView picker(&screen, clock);
        const vl::Layer& box = picker.containerView()->layer();
        const QColor screenColor = vl::SystemColors::systemBackground();
        EXPECT_GE(box.borderWidth, 1) << dark;
        EXPECT_GE(apart(box.borderColor, screenColor), 30) << dark;
        if (dark) {
            // A box without a background colour counts as the screen colour, which gives 0 and
            // fails.
            EXPECT_GE(apart(box.backgroundColor.value_or(screenColor), screenColor), 20);
        }
    }
    vl::Appearance::setDarkForTesting(std::nullopt);
}

class ShorterMonthTest : public DatePickerTest, public ::testing::WithParamInterface<int> {};

// On 31 January the month wheel turns to February: the day wheel shortens to
// the year's February and the card shows the day the wheels come back to.
TEST_P(ShorterMonthTest, TheDayComesBackToTheMonthsLastDayOnTheCardToo) {
    const int year = GetParam();
    const vl::ManualClock clock = clockIn(year);
    Wired wired(&screen, clock);
    // Rows count from 0, so row 30 is day 31.
    ASSERT_EQ(wired.picker.dayWheel()->selectedRow(), 30);

    wired.picker.show();
    QTest::keyClick(wired.picker.monthWheel(), Qt::Key_Down);
    // Down on the month wheel moves January to February; the day wheel then holds 28 rows in 2027
    // and 29 in 2028, with the last row selected.
    const int february = QDate(year, 2, 1).daysInMonth();
    EXPECT_EQ(wired.picker.dayWheel()->rows().size(), february);
    EXPECT_EQ(wired.picker.dayWheel()->selectedRow(), february - 1);
    EXPECT_EQ(wired.cell.pickedDate(), (QuickLookTime{2, february}));
    EXPECT_EQ(wired.picker.currentDate(), wired.cell.pickedDate());
}

INSTANTIATE_TEST_SUITE_P(Years, ShorterMonthTest, ::testing::Values(2027, 2028));

TEST_F(DatePickerTest, WheelsSetTheCardAsTheyTurnAndDoneHidesThePicker) {
    const vl::ManualClock clock = clockIn(2027, 5, 10);
    Wired wired(&screen, clock);
    wired.picker.show();
    EXPECT_TRUE(wired.picker.isVisible());
    // The shown picker covers the whole screen widget.
    EXPECT_EQ(wired.picker.geometry(), screen.rect());

    // 10 May: Down on the day wheel gives 5/11, and Up on the month wheel gives 4/11. The card
    // follows each turn without waiting for Done.
    QTest::keyClick(wired.picker.dayWheel(), Qt::Key_Down);
    EXPECT_EQ(wired.cell.pickedDate(), (QuickLookTime{5, 11}));
    QTest::keyClick(wired.picker.monthWheel(), Qt::Key_Up);
    EXPECT_EQ(wired.cell.pickedDate(), (QuickLookTime{4, 11}));

    QTest::mouseClick(wired.picker.confirmButton(), Qt::LeftButton);
    // Done starts a fade: alpha is 0 at once, but the picker stays visible until the hide
    // animation is completed by hand.
    EXPECT_EQ(wired.picker.alpha(), 0);
    wired.picker.animatorHide()->setFractionComplete(1.0);
    EXPECT_FALSE(wired.picker.isVisible());
    EXPECT_EQ(wired.cell.pickedDate(), (QuickLookTime{4, 11}));

    // Shown again, the wheels stand where they were left.
    wired.picker.show();
    // April is month row 3 and day 11 is day row 10.
    EXPECT_EQ(wired.picker.monthWheel()->selectedRow(), 3);
    EXPECT_EQ(wired.picker.dayWheel()->selectedRow(), 10);
}

TEST_F(DatePickerTest, EscapeOrAClickAwayFromTheWheelsAndTheButtonHidesIt) {
    const vl::ManualClock clock = clockIn(2027);
    Wired wired(&screen, clock);
    // Hiding a picker that was never shown starts no animation, so animatorHide() stays null.
    wired.picker.hideHintView();
    EXPECT_EQ(wired.picker.animatorHide(), nullptr);

    wired.picker.show();
    vl::PickerWheel* days = wired.picker.dayWheel();
    // A click in the middle of the day wheel is a click on the wheels, so the picker stays fully
    // opaque.
    QTest::mouseClick(days, Qt::LeftButton, {}, days->rect().center());
    EXPECT_EQ(wired.picker.alpha(), 1);
    // A click at (5, 5) on the picker's dimmed area and one at (5, 5) on the box's corner both
    // land away from the wheels and the button, and each hides the picker.
    for (QWidget* beside : {static_cast<QWidget*>(&wired.picker), static_cast<QWidget*>(wired.picker.containerView())}) {
        wired.picker.show();
        QTest::mouseClick(beside, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(wired.picker.alpha(), 0);
        wired.picker.animatorHide()->setFractionComplete(1.0);
        EXPECT_FALSE(wired.picker.isVisible());
    }

    wired.picker.show();
    QTest::keyClick(wired.picker.monthWheel(), Qt::Key_Escape);
    EXPECT_EQ(wired.picker.alpha(), 0);
    // Escape cancels nothing that was set: no wheel turned, so the card keeps 1/31.
    EXPECT_EQ(wired.cell.pickedDate(), (QuickLookTime{1, 31}));
}

TEST(PickerBoxTest, OnlyA568PointScreenGetsABoxInProportion) {
    // On a 568-point screen the box scales to the 320-wide view, 240 wide at x = 40; on the 900
    // screen it is 300×440 at x = (800 − 300) / 2 = 250, y = 200.
    EXPECT_EQ(VLPickerView::boxFrame(568, QSize(320, 500)), QRect(40, 90, 240, 300));
    EXPECT_EQ(VLPickerView::boxFrame(900, QSize(800, 900)), QRect(250, 200, 300, 440));
}

}  // namespace
