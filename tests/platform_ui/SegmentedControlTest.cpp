/*
 * Tests SegmentedControl. valueChanged is emitted only when a mouse click or a key moves the
 * selection to another segment. An index outside the segments selects noSegment. Inserting or
 * removing segments shifts the selected index so that it stays on the same segment, without
 * emitting.
 */
#include "SegmentedControl.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(SegmentedControlTest, OnlyTheLearnersChoiceOfAnotherSegmentIsAnnounced) {
    vl::SegmentedControl control({"Hiragana", "Katakana"});
    control.resize(200, 32);
    control.show();
    QSignalSpy changed(&control, &vl::SegmentedControl::valueChanged);

    // Selecting in code is not announced.
    control.setSelectedSegmentIndex(0);
    EXPECT_EQ(changed.count(), 0);

    // In a control 200 wide with two segments, x = 150 falls in the second segment.
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, {150, 16});
    EXPECT_EQ(control.selectedSegmentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);

    // Clicking the segment already selected is not announced again.
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, {150, 16});
    EXPECT_EQ(changed.count(), 1);

    // The Left arrow moves to the previous segment and is announced.
    QTest::keyClick(&control, Qt::Key_Left);
    EXPECT_EQ(control.selectedSegmentIndex(), 0);
    EXPECT_EQ(changed.count(), 2);
}

TEST(SegmentedControlTest, AnIndexOutsideTheSegmentsSelectsNone) {
    vl::SegmentedControl control({"a", "b"});
    control.setSelectedSegmentIndex(2);
    EXPECT_EQ(control.selectedSegmentIndex(), vl::SegmentedControl::noSegment);
}

TEST(SegmentedControlTest, InsertingAndRemovingKeepsTheSelectionOnItsSegment) {
    struct Case {
        const char* name;
        int selected;
        std::function<void(vl::SegmentedControl&)> change;
        QStringList titles;
        int selectedAfter;
    };
    // Each case starts from {"a", "b"} with the given selection. Inserting before the selected
    // segment moves index 1 to 2. Inserting at 9 appends "c". Removing the selected segment leaves
    // noSegment. Removing index 2, which does not exist, changes nothing.
    const Case cases[] = {
        {"insert after", 0, [](auto& c) { c.insertSegment("c", 2); }, {"a", "b", "c"}, 0},
        {"insert before", 1, [](auto& c) { c.insertSegment("c", 0); }, {"c", "a", "b"}, 2},
        {"insert past the end", 1, [](auto& c) { c.insertSegment("c", 9); }, {"a", "b", "c"}, 1},
        {"remove after", 0, [](auto& c) { c.removeSegment(1); }, {"a"}, 0},
        {"remove before", 1, [](auto& c) { c.removeSegment(0); }, {"b"}, 0},
        {"remove the selected", 1, [](auto& c) { c.removeSegment(1); }, {"a"}, vl::SegmentedControl::noSegment},
        {"remove outside", 1, [](auto& c) { c.removeSegment(2); }, {"a", "b"}, 1},
    };
    for (const Case& c : cases) {
        vl::SegmentedControl control({"a", "b"});
        control.setSelectedSegmentIndex(c.selected);
        // The spy is created after the initial selection, so only signals from the change are
        // counted.
        QSignalSpy changed(&control, &vl::SegmentedControl::valueChanged);
        c.change(control);
        QStringList titles;
        for (int i = 0; i < control.numberOfSegments(); ++i)
            titles << control.titleForSegment(i);
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(control.selectedSegmentIndex(), c.selectedAfter) << c.name;
        EXPECT_EQ(changed.count(), 0) << c.name;
    }
}

}  // namespace
