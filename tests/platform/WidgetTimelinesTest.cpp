/*
 * Tests vl::WatchedFileWidgetTimelines, which answers a reload request for a kind by writing a
 * file named after that kind in its folder, with an ISO timestamp with milliseconds as the first
 * line. Each test works under a QTemporaryDir, so nothing it writes outlives it. The tests check
 * three things: a repeated request rewrites the same single file with a time no earlier, kinds
 * that are empty, hidden or hold path separators create nothing at all, and the default folder
 * sits under XDG_STATE_HOME.
 */
#include "QtPrinters.h"
#include "WatchedFileWidgetTimelines.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unreadable file gives an empty string, which parses to an invalid QDateTime and so fails the
// validity check below.
QString firstLine(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

TEST(WidgetTimelinesTest, ReloadRequestReplacesTheKindsFileWithItsTime) {
    QTemporaryDir home;
    const QString folder = home.filePath("state/velmoranth/widget-timelines");
    vl::WatchedFileWidgetTimelines timelines(folder);
    // One millisecond earlier, so a request made within the same millisecond as this reading still
    // counts as not earlier.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);

    timelines.reloadTimelines("com.velmoranth.word");
    const QString path = timelines.requestFile("com.velmoranth.word");
    EXPECT_EQ(path, QDir(folder).filePath("com.velmoranth.word"));
    const QDateTime first = QDateTime::fromString(firstLine(path), Qt::ISODateWithMs);
    ASSERT_TRUE(first.isValid());
    EXPECT_GE(first, before);

    timelines.reloadTimelines("com.velmoranth.word");
    EXPECT_GE(QDateTime::fromString(firstLine(path), Qt::ISODateWithMs), first);
    // Still one file after two requests: a request replaces the kind's file rather than adding
    // another.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"com.velmoranth.word"});
}

TEST(WidgetTimelinesTest, KindThatNamesAnotherPlaceIsRefused) {
    QTemporaryDir home;
    vl::WatchedFileWidgetTimelines timelines(home.filePath("timelines"));
    for (const char* kind : {"", "../escape", "a/b", ".hidden"})
        timelines.reloadTimelines(kind);
    // The check looks at the temporary home, not the timelines folder, so a file that '../escape'
    // would put beside the folder is caught as well; even the folder itself must not be created.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(WidgetTimelinesTest, DefaultFolderFollowsTheStateHome) {
    EXPECT_EQ(vl::WatchedFileWidgetTimelines::defaultFolder(),
              qEnvironmentVariable("XDG_STATE_HOME") + "/velmoranth/widget-timelines");
}

}  // namespace
