#include "SummeryHeaderView.h"

#include <QLabel>
#include <gtest/gtest.h>

// A title too wide for the header gives way by shrinking, down to half size,
// instead of being cut at full size.
TEST(SummeryHeaderViewTest, ALongTitleShrinksToFitAndStopsAtHalfSize) {
    SummeryHeaderView header;
    header.resize(900, 200);
    header.summeryTitleLabel()->setText(QStringLiteral("Lesson"));
    header.fitTitle();
    const int fullSize = header.summeryTitleLabel()->font().pixelSize();
    ASSERT_GT(fullSize, 0);

    header.summeryTitleLabel()->setText(QStringLiteral("A remarkably long session title for a narrow header"));
    header.resize(320, 200);
    header.fitTitle();
    const int shrunk = header.summeryTitleLabel()->font().pixelSize();
    EXPECT_LT(shrunk, fullSize);
    EXPECT_GE(shrunk, fullSize / 2);

    header.summeryTitleLabel()->setText(QStringLiteral("Lesson"));
    header.resize(900, 200);
    header.fitTitle();
    EXPECT_EQ(header.summeryTitleLabel()->font().pixelSize(), fullSize);
}
