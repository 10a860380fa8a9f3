#include "SegmentedControl.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SegmentedControlTest, OnlyTheLearnersChoiceOfAnotherSegmentIsAnnounced) {
    vl::SegmentedControl control({"Hiragana", "Katakana"});
    control.resize(200, 32);
    control.show();
    QSignalSpy changed(&control, &vl::SegmentedControl::valueChanged);

    control.setSelectedSegmentIndex(0);
    EXPECT_EQ(changed.count(), 0);

    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, {150, 16});
    EXPECT_EQ(control.selectedSegmentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);

    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, {150, 16});
    EXPECT_EQ(changed.count(), 1);

    QTest::keyClick(&control, Qt::Key_Left);
    EXPECT_EQ(control.selectedSegmentIndex(), 0);
    EXPECT_EQ(changed.count(), 2);
}

TEST(SegmentedControlTest, AnIndexOutsideTheSegmentsSelectsNone) {
    vl::SegmentedControl control({"a", "b"});
    control.setSelectedSegmentIndex(2);
    EXPECT_EQ(control.selectedSegmentIndex(), vl::SegmentedControl::noSegment);
}

}  // namespace
