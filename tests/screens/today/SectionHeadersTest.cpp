/*
 * Checks the Today section headers with gtest and QTest. The small header's details link runs the
 * header's callback on a mouse click, Enter and Space, but not on a press released off the link.
 * Reuse shows the link again and drops the callback. The link takes Tab focus and carries tooltip
 * and accessible texts. A parameterized suite checks that both headers' texts fit their fixed
 * heights under each string table.
 */
#include "DetailsLink.h"
#include "VLTodayHeaderView.h"
#include "VLTodaySmallHeaderView.h"

#include <Strings.h>

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SmallHeaderTest : public ::testing::Test {
protected:
    // Each test starts from a laid-out header whose callback counts into taps, so a test reads how
    // many times the link fired.
    void SetUp() override {
        header.resize(600, VLTodaySmallHeaderView::preferredHeight);
        header.setTitle("Origins");
        header.setDetails("All");
        // Captures this, so the callback is valid only while the fixture lives.
        header.callback = [this] { ++taps; };
    }

    DetailsLink* link() { return header.detailsContainer(); }

    VLTodaySmallHeaderView header;
    int taps = 0;
};

TEST_F(SmallHeaderTest, ClickEnterAndSpaceOnTheLinkRunTheCallback) {
    header.show();
    QTest::mouseClick(link(), Qt::LeftButton);
    QTest::keyClick(link(), Qt::Key_Return);
    QTest::keyClick(link(), Qt::Key_Space);
    // One click, one Enter and one Space make three separate taps.
    EXPECT_EQ(taps, 3);
}

TEST_F(SmallHeaderTest, PressDraggedOffTheLinkIsNoTap) {
    header.show();
    QTest::mousePress(link(), Qt::LeftButton);
    // The release at (-5, -5) falls outside the link's rect, so the press ends off the link and
    // counts as nothing.
    QTest::mouseRelease(link(), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(taps, 0);
}

TEST_F(SmallHeaderTest, ReuseShowsTheLinkAgainAndForgetsTheCallback) {
    link()->hide();
    // The link was hidden before reuse; prepareForReuse must show it again, and must also drop the
    // fixture's callback, so the Enter below leaves taps at 0.
    header.prepareForReuse();
    EXPECT_FALSE(link()->isHidden());
    header.moveToCollection();
    QTest::keyClick(link(), Qt::Key_Return);
    EXPECT_EQ(taps, 0);
}

TEST_F(SmallHeaderTest, LinkIsReachedByTabAndNamedForScreenReaders) {
    EXPECT_TRUE(link()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(header.detailsLabel()->text(), "All");
    EXPECT_EQ(link()->accessibleName(), "All");
    EXPECT_EQ(link()->toolTip(), "All");
    // The link is named by its own text and described by the header's title, so a screen reader
    // hears both.
    EXPECT_EQ(link()->accessibleDescription(), "Origins");
}

class TodayHeaderTest : public ::testing::TestWithParam<const char*> {
protected:
    // Puts the string table back after each language so later tests use the default table.
    void TearDown() override { vl::Strings::setTableForTesting({}); }
};

// The screens give the headers a fixed height: their texts must fit it in
// every language.
TEST_P(TodayHeaderTest, TextsFitTheHeightTheScreensGive) {
    // The parameter is a string table name: base, en or tc.
    vl::Strings::setTableForTesting(GetParam());
    VLTodayHeaderView header;
    for (QLabel* label : {header.firstLineLabel(), header.todayHintLabel(), header.secondLineLabel()})
        EXPECT_FALSE(label->text().isEmpty());
    EXPECT_LE(header.minimumSizeHint().height(), VLTodayHeaderView::preferredHeight);

    VLTodaySmallHeaderView small;
    small.setTitle(vl::Strings::text("title.training"));
    small.setDetails(vl::Strings::text("title.all"));
    EXPECT_LE(small.minimumSizeHint().height(), VLTodaySmallHeaderView::preferredHeight);
}

INSTANTIATE_TEST_SUITE_P(Languages, TodayHeaderTest, ::testing::Values("base", "en", "tc"));

}  // namespace
