/*
 * Counts closed practice sessions in the standard settings suite and, from the fourth one on,
 * schedules the platform's review request for the running version unless that version was already
 * prompted. The request then stores the version and zeroes the count, so the next prompt needs
 * both a new version and four more sessions.
 */
#include "ReviewPrompt.h"

#include "AppVersion.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

#include <Scheduler.h>
#include <SettingsSuite.h>
#include <StoreReview.h>

namespace {

constexpr qint64 sessionsBeforePrompt = 4;
constexpr double promptDelaySeconds = 0.5;

}  // namespace

void recordProcessCompletion(vl::Console& console) {
    const qint64 count = requestProcessCompletedCount() + 1;
    standardDefaults().setInt(UserDefaultsKeys::requestProcessCompletedCount, count);
    console.print(QStringLiteral("Process completed %1 time(s)").arg(count));
    const std::optional<QString> version = appVersion();
    // With no readable version nothing is ever prompted; a count of 3 returns here, while 4 or
    // more goes on when the stored prompted version differs.
    if (!version || count < sessionsBeforePrompt || *version == lastVersionReviewPromoted())
        return;
    vl::Scheduler::main().after(promptDelaySeconds, nullptr, [version = *version] { requestReview(version); });
}

void requestReview(const QString& version) {
    vl::StoreReview::shared().requestReview();
    standardDefaults().setString(UserDefaultsKeys::lastVersionReviewPromoted, version);
    standardDefaults().setInt(UserDefaultsKeys::requestProcessCompletedCount, 0);
}
