/*
 * Drives the review prompt with three shared instances, installed for each test and removed
 * afterwards: a settings suite in a temporary folder, a review service that counts requests, and a
 * manual scheduler. Each closed session bumps a stored count and prints it. Once the count is at
 * least four and the current version has not yet been prompted, a review request is scheduled half
 * a second later. After that request the count restarts and the version is recorded.
 */
#include "ReviewPrompt.h"

#include "AppVersion.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

#include "QtPrinters.h"
#include "RecordingConsole.h"

#include <ManualScheduler.h>
#include <ScopedScheduler.h>
#include <SettingsSuite.h>
#include <StoreReview.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CountedReview : public vl::StoreReview {
public:
    void requestReview() override { ++requests; }
    int requests = 0;
};

class ReviewPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        vl::SettingsSuite::setStandardForTesting(&settings);
        vl::StoreReview::setSharedForTesting(&review);
    }
    void TearDown() override {
        vl::SettingsSuite::setStandardForTesting(nullptr);
        vl::StoreReview::setSharedForTesting(nullptr);
    }

    void closeSessions(int count) {
        for (int i = 0; i < count; ++i)
            recordProcessCompletion(console);
    }

    QTemporaryDir dir;
    // Must be declared after dir, since members are built in order and the suite takes its file
    // path from it.
    vl::SettingsSuite settings{dir.filePath("standard.json")};
    CountedReview review;
    RecordingConsole console;
    vl::ManualScheduler scheduler;
    // Declared after the scheduler it installs, so delayed work goes to the manual scheduler for
    // the whole test.
    vl::ScopedScheduler scope{scheduler};
};

TEST_F(ReviewPromptTest, FourthClosedSessionAsksForAReviewHalfASecondLater) {
    closeSessions(3);
    scheduler.advance(1.0);
    EXPECT_EQ(review.requests, 0);
    closeSessions(1);
    EXPECT_EQ(console.printed.last(), "Process completed 4 time(s)");
    // The request waits exactly 0.5 s: there is none at 0.49 and one at 0.50.
    scheduler.advance(0.49);
    EXPECT_EQ(review.requests, 0);
    scheduler.advance(0.01);
    EXPECT_EQ(review.requests, 1);
    // Prompting resets the count to zero and stores the version, so the next session counts 1.
    EXPECT_EQ(requestProcessCompletedCount(), 0);
    EXPECT_EQ(lastVersionReviewPromoted(), appVersion().value());

    closeSessions(1);
    EXPECT_EQ(requestProcessCompletedCount(), 1);
}

TEST_F(ReviewPromptTest, VersionAlreadyPromptedKeepsCountingWithoutAPrompt) {
    settings.setString(UserDefaultsKeys::lastVersionReviewPromoted, appVersion().value());
    closeSessions(6);
    scheduler.advance(1.0);
    EXPECT_EQ(review.requests, 0);
    EXPECT_EQ(requestProcessCompletedCount(), 6);
}

TEST_F(ReviewPromptTest, NewVersionIsPromptedAtTheNextClosedSessionOnceTheCountIsReached) {
    settings.setString(UserDefaultsKeys::lastVersionReviewPromoted, "0.9");
    settings.setInt(UserDefaultsKeys::requestProcessCompletedCount, 7);
    // The stored 7 becomes 8, past the threshold. The stored version differs, so this single
    // session prompts.
    closeSessions(1);
    scheduler.advance(0.5);
    EXPECT_EQ(review.requests, 1);
}

}  // namespace
