#pragma once

#include <QLatin1String>

// The names under which settings are stored. Saved files depend on them, so
// they never change; the per-kana learned flags build theirs in KanaData.
struct UserDefaultsKeys {
    // Standard suite.
    static constexpr QLatin1String lessonNotificationID{"VLLessonNotificationID"};
    static constexpr QLatin1String firstTimeTraining{"VLFirstTimeTraining"};
    static constexpr QLatin1String motherLanguageResponseTime{"VLMotherLanguageResponseTime"};
    static constexpr QLatin1String lastTabIndex{"VLLastTabIndex"};
    static constexpr QLatin1String requestProcessCompletedCount{"VLRequestProcessCompletedCountKey"};
    static constexpr QLatin1String lastVersionReviewPromoted{"VLLastVersionReviewPromotedKey"};
    // Stored inverted: true means the sound is off.
    static constexpr QLatin1String soundDisabled{"com.brindlecove.Tonewell.enabled"};

    // App-group suite, shared with the widget.
    static constexpr QLatin1String userLearningWords{"UserLearningWords"};
    static constexpr QLatin1String velmoranthUser{"VLVelmoranthUser"};
};
