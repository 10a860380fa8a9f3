/*
 * Tests the typed readers over the standard settings suite. Each reader reads its key and returns
 * a fixed default when the key is absent or holds an unusable type. Integers are accepted where a
 * bool or double is wanted. The fixture points the standard suite at a JSON file in a temporary
 * folder and restores it after each test. The last test checks where the program's own suites keep
 * their files.
 */
#include "../support/QtPrinters.h"
#include "SettingsSuite.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using vl::SettingsSuite;

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The suite's file path comes from dir, so an invalid temporary folder would leave it with
        // nowhere to write.
        ASSERT_TRUE(dir.isValid());
        SettingsSuite::setStandardForTesting(&suite);
    }
    void TearDown() override { SettingsSuite::setStandardForTesting(nullptr); }

    QTemporaryDir dir;
    // Declared after dir, which must exist first since members are built in order.
    SettingsSuite suite{dir.path() + "/standard.json"};
};

TEST_F(UserDefaultsTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(&standardDefaults(), &suite);
    // Absent values read as nullopt for the optional readers, true for first-time training, 0 for
    // the counters and tab index, and empty for the version.
    EXPECT_EQ(lessonNotificationID(), std::nullopt);
    EXPECT_TRUE(isFirstTimeTraining());
    EXPECT_EQ(motherLanguageResponseTime(), std::nullopt);
    EXPECT_EQ(lastTabIndex(), 0);
    EXPECT_EQ(requestProcessCompletedCount(), 0);
    EXPECT_EQ(lastVersionReviewPromoted(), "");
}

TEST_F(UserDefaultsTest, ReadersFindTheValuesUnderTheirKeys) {
    // Raw key strings, so a renamed key constant would show up here.
    suite.setString("VLLessonNotificationID", "sub-1");
    suite.setBool("VLFirstTimeTraining", false);
    suite.setDouble("VLMotherLanguageResponseTime", 1.25);
    suite.setInt("VLLastTabIndex", 3);
    suite.setInt("VLRequestProcessCompletedCountKey", 2);
    suite.setString("VLLastVersionReviewPromotedKey", "1.0.0");

    EXPECT_EQ(lessonNotificationID(), "sub-1");
    EXPECT_FALSE(isFirstTimeTraining());
    EXPECT_EQ(motherLanguageResponseTime(), 1.25);
    EXPECT_EQ(lastTabIndex(), 3);
    EXPECT_EQ(requestProcessCompletedCount(), 2);
    EXPECT_EQ(lastVersionReviewPromoted(), "1.0.0");
}

TEST_F(UserDefaultsTest, WrongTypesReadAsTheDefaults) {
    // The string "false" is not read as false: a value of the wrong type is ignored rather than
    // converted.
    suite.setString(UserDefaultsKeys::firstTimeTraining, "false");
    suite.setInt(UserDefaultsKeys::lessonNotificationID, 7);
    suite.setString(UserDefaultsKeys::motherLanguageResponseTime, "2.0");
    suite.setString(UserDefaultsKeys::lastTabIndex, "2");
    suite.setDouble(UserDefaultsKeys::requestProcessCompletedCount, 2.5);
    suite.setBool(UserDefaultsKeys::lastVersionReviewPromoted, true);

    EXPECT_TRUE(isFirstTimeTraining());
    EXPECT_EQ(lessonNotificationID(), std::nullopt);
    EXPECT_EQ(motherLanguageResponseTime(), std::nullopt);
    EXPECT_EQ(lastTabIndex(), 0);
    EXPECT_EQ(requestProcessCompletedCount(), 0);
    EXPECT_EQ(lastVersionReviewPromoted(), "");
}

TEST_F(UserDefaultsTest, NumbersServeWhereTheyBridge) {
    // Integer 0 reads as false and integer 3 as 3.0, whereas the double 2.5 stored for an integer
    // key above reads as 0.
    suite.setInt(UserDefaultsKeys::firstTimeTraining, 0);
    suite.setInt(UserDefaultsKeys::motherLanguageResponseTime, 3);
    EXPECT_FALSE(isFirstTimeTraining());
    EXPECT_EQ(motherLanguageResponseTime(), 3.0);
}

// Runs without the fixture, so these are the program's own suites.
TEST(UserDefaultsSuites, MapOntoTheProgramsSuites) {
    EXPECT_EQ(&standardDefaults(), &SettingsSuite::standard());
    ASSERT_NE(sharedDefaults(), nullptr);
    EXPECT_TRUE(sharedDefaults()->filePath().endsWith("/velmoranth/group.velmoranth.share.json"));
    EXPECT_TRUE(standardDefaults().filePath().endsWith("/velmoranth/standard.json"));
}

}  // namespace
