/*
 * Checks FeedbackCell's texts under the English table. versionText gives an empty line for a
 * missing version and a "Version" line otherwise, and a new cell fills its labels from the table
 * and from appVersion. SetUp and TearDown set and clear the table around each test.
 */
#include "FeedbackCell.h"

#include <AppVersion.h>
#include <Strings.h>

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class FeedbackCellTest : public ::testing::Test {
protected:
    void SetUp() override { vl::Strings::setTableForTesting("en"); }
    void TearDown() override { vl::Strings::setTableForTesting({}); }
};

TEST_F(FeedbackCellTest, VersionLineIsEmptyWithoutAVersion) {
    EXPECT_EQ(FeedbackCell::versionText(std::nullopt), QString());
    EXPECT_EQ(FeedbackCell::versionText(QString("2.4.1")), "Version 2.4.1");
}

TEST_F(FeedbackCellTest, FillsItselfWithTheProgramsVersion) {
    FeedbackCell cell;
    EXPECT_EQ(cell.titleLabel()->text(), vl::Strings::text("title.feedback"));
    EXPECT_EQ(cell.subTitleLabel()->text(), vl::Strings::text("title.feedback_desc"));
    ASSERT_TRUE(appVersion());
    EXPECT_TRUE(cell.versionLabel()->text().contains(*appVersion()));
}

}  // namespace
