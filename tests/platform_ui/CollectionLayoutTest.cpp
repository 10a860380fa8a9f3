/*
 * Tests how collection layouts place content, without any widgets. Each layout is given a content
 * description: the view size, the item count of each section and which sections have headers. It
 * returns header frames, the item frames of each section and the total content size. The cases
 * cover vertical flow rows with insets and spacing, heights asked of the cell, the list layout,
 * and horizontal strips with one or more rows, each checked against worked frames.
 */
#include "HorizontalStripLayout.h"
#include "ListLayout.h"
#include "VerticalFlowLayout.h"

#include <gtest/gtest.h>

namespace {

using vl::CollectionLayout;
using vl::IndexPath;

// Without explicit headers every section gets false, so the headers list always matches itemCounts
// in length and both can be indexed by section.
CollectionLayout::Content content(QSizeF size, QList<int> itemCounts, QList<bool> headers = {}) {
    CollectionLayout::Content content;
    content.size = size;
    content.itemCounts = itemCounts;
    content.hasHeader = headers.isEmpty() ? QList<bool>(itemCounts.size(), false) : headers;
    return content;
}

TEST(VerticalFlowLayoutTest, SectionsFollowEachOtherHeaderFirstThenTheirInsetRows) {
    // One centred 63-point column per section under a 60-point header.
    vl::VerticalFlowLayout layout;
    layout.itemSize = {63, 63};
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 45;
    layout.headerHeight = 60;
    // Insets of 118.5 on each side leave 300 - 237 = 63 points, exactly one item wide, so every
    // section is a single centred column.
    layout.insetForSection = [](int) { return QMarginsF(118.5, 40, 118.5, 40); };

    // Worked: section 0's first item sits below the 60-point header and the 40-point inset, at
    // 100. The next item is 63 + 45 lower, at 208. The bottom inset ends the section at 271 + 40 =
    // 311. The empty section 1 still spends both insets, so 371 + 80 gives 451.
    const auto placed = layout.place(content({300, 800}, {2, 0, 1}, {true, true, false}));
    ASSERT_EQ(placed.items.size(), 3);
    EXPECT_EQ(placed.headers[0], QRectF(0, 0, 300, 60));
    EXPECT_EQ(placed.items[0], (QList<QRectF>{{118.5, 100, 63, 63}, {118.5, 208, 63, 63}}));
    EXPECT_EQ(placed.headers[1], QRectF(0, 311, 300, 60)) << "after the bottom inset of section 0";
    EXPECT_TRUE(placed.items[1].isEmpty());
    EXPECT_TRUE(placed.headers[2].isNull()) << "a section without a header widget gets none";
    EXPECT_EQ(placed.items[2], QList<QRectF>{QRectF(118.5, 451 + 40, 63, 63)});
    EXPECT_EQ(placed.contentSize, QSizeF(300, 491 + 63 + 40));
}

TEST(VerticalFlowLayoutTest, AShortLastRowKeepsTheColumnsOfTheFullRows) {
    struct Case {
        const char* what;
        qreal width;
        int count;
        QList<qreal> xs;
    };
    // 60-point tiles after a 30-point left inset: five fill 330 exactly.
    const Case cases[] = {
        {"five to a row, two left", 330, 7, {30, 90, 150, 210, 270, 30, 90}},
        {"a wider grid spreads the columns", 380, 6, {30, 102.5, 175, 247.5, 320, 30}},
        {"too narrow for two: one centred", 100, 2, {35, 35}},
    };
    // At 380 wide, 350 points remain after the inset. Five tiles take 300, and the other 50 is
    // split over four gaps, so each tile is 72.5 past the one before. At 100 wide only 70 points
    // remain, so the single column is centred at 30 + (70 - 60) / 2 = 35.
    for (const Case& c : cases) {
        vl::VerticalFlowLayout layout;
        layout.itemSize = {60, 33};
        layout.minimumInteritemSpacing = 0;
        layout.sectionInset = {30, 0, 0, 0};
        const auto placed = layout.place(content({c.width, 500}, {c.count}));
        QList<qreal> xs;
        for (const QRectF& frame : placed.items[0])
            xs << frame.x();
        EXPECT_EQ(xs, c.xs) << c.what;
    }
}

TEST(VerticalFlowLayoutTest, AutomaticSizesFillTheSectionAndAskTheCellForItsHeight) {
    vl::ListLayout layout;
    layout.minimumLineSpacing = 20;
    layout.sectionInset = {10, 5, 10, 25};
    layout.headerHeight = CollectionLayout::automaticDimension;
    auto asked = content({400, 600}, {3}, {true});
    QList<qreal> askedWidths;
    asked.itemHeightForWidth = [&](const IndexPath& indexPath, qreal width) {
        askedWidths << width;
        return 50.0 + indexPath.item * 10;
    };
    asked.headerHeightForWidth = [](int, qreal width) { return width / 10; };

    // Items are asked for their height at 400 minus both 10-point insets. The header is asked at
    // the full 400 and gets 40. Rows then start at 40 plus the 5-point inset and each steps by its
    // height plus 20: 45, 115 and 195. The last ends at 265, before the 25-point bottom inset.
    const auto placed = layout.place(asked);
    EXPECT_EQ(askedWidths, (QList<qreal>{380, 380, 380}));
    EXPECT_EQ(placed.headers[0], QRectF(0, 0, 400, 40));
    EXPECT_EQ(placed.items[0], (QList<QRectF>{{10, 45, 380, 50}, {10, 115, 380, 60}, {10, 195, 380, 70}}));
    EXPECT_EQ(placed.contentSize.height(), 265 + 25);
}

TEST(VerticalFlowLayoutTest, ARowIsAsHighAsItsTallestItemAndCentresTheOthers) {
    vl::VerticalFlowLayout layout;
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 0;
    layout.sizeForItem = [](const IndexPath& indexPath) { return QSizeF(100, indexPath.item == 1 ? 80 : 40); };
    // Two 100-wide items fill each 200-wide row. The first row is 80 high because of item 1, so
    // item 0 is centred at (80 - 40) / 2 = 20, and item 2 starts the next row at 80.
    const auto placed = layout.place(content({200, 500}, {3}));
    EXPECT_EQ(placed.items[0], (QList<QRectF>{{0, 20, 100, 40}, {100, 0, 100, 80}, {0, 80, 100, 40}}));
}

TEST(HorizontalStripLayoutTest, CardsStandInOneRowInsideTheInset) {
    // Four 114-point cards 20 apart, 20 in from the left and 28 from the right.
    vl::HorizontalStripLayout layout;
    layout.itemSize = {114, 151};
    layout.itemSpacing = 20;
    layout.sectionInset = {20, 0, 28, 0};
    // Content width is 20 + 4 x 114 + 3 x 20 + 28 = 564. Cards step by 114 + 20 = 134, so the
    // fourth starts at 20 + 3 x 134 = 422.
    const auto placed = layout.place(content({400, 160}, {4}));
    EXPECT_EQ(placed.contentSize, QSizeF(564, 160));
    EXPECT_EQ(placed.items[0][0], QRectF(20, 0, 114, 151));
    EXPECT_EQ(placed.items[0][3], QRectF(422, 0, 114, 151));
    EXPECT_EQ(layout.scrollDirection(), Qt::Horizontal);

    // An automatic height makes each card as high as the content, 160 here.
    layout.itemSize.setHeight(CollectionLayout::automaticDimension);
    EXPECT_EQ(layout.place(content({400, 160}, {1})).items[0][0].height(), 160);
}

TEST(HorizontalStripLayoutTest, WithRowSpacingATallStripFillsEachColumnFromTheTop) {
    // Seven 93 x 123 cards, 20 between columns and 10 between rows.
    vl::HorizontalStripLayout layout;
    layout.itemSize = {93, 123};
    layout.itemSpacing = 20;
    layout.rowSpacing = 10;
    layout.sectionInset = {15, 0, 15, 0};

    // A height of 266 fits two rows, since 123 + 10 + 123 = 256. Items fill each column top to
    // bottom and columns step by 113, so seven items take four columns and the seventh starts
    // column 3 at 15 + 3 x 113 = 354.
    const auto twoRows = layout.place(content({300, 266}, {7}));
    EXPECT_EQ(twoRows.items[0][0], QRectF(15, 0, 93, 123));
    EXPECT_EQ(twoRows.items[0][1], QRectF(15, 133, 93, 123));
    EXPECT_EQ(twoRows.items[0][2], QRectF(128, 0, 93, 123));
    EXPECT_EQ(twoRows.items[0][6], QRectF(354, 0, 93, 123));
    EXPECT_EQ(twoRows.contentSize.width(), 15 + 4 * 93 + 3 * 20 + 15);

    // At a height of 123 only one row fits, so all seven stand in a line.
    const auto oneRow = layout.place(content({300, 123}, {7}));
    EXPECT_EQ(oneRow.items[0][6], QRectF(15 + 6 * 113, 0, 93, 123));
    EXPECT_EQ(oneRow.contentSize.width(), 15 + 7 * 93 + 6 * 20 + 15);
}

}  // namespace
