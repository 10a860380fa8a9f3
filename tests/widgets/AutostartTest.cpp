/*
 * Checks the desktop entry that starts the widgets at login: how a program path becomes the quoted
 * Exec value, that install writes the entry and remove takes it away again, and that a write
 * broken by a full disk, a failed sync or a failed rename leaves the earlier entry byte for byte.
 * The fault test turns on vl::AtomicFile's injected faults through a scoped guard, one case per
 * loop turn, and then shows that a retry with no faults lands.
 */
#include <AtomicFile.h>
#include <Autostart.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Desktop entries unquote string escapes first, then the Exec quoting.
TEST(AutostartTest, ExecKeepsAnyProgramPathOneArgument) {
    // Each case pairs a program path with the exact Exec text. The raw strings hold the escaped
    // form as it appears in the file. A backslash becomes four: doubled by the Exec quoting, then
    // doubled again by the string escapes. A quote, "$" and "`" gain an escaped backslash, "%"
    // becomes "%%", and a real newline becomes the two characters backslash and n.
    const struct {
        QString program, exec;
    } cases[] = {
        {"/opt/velmoranth/bin/velmoranth-widgets", R"("/opt/velmoranth/bin/velmoranth-widgets")"},
        {"/home/a b/widgets", R"("/home/a b/widgets")"},
        {R"(/tmp/"quoted"/$HOME/`x`/100%)", R"("/tmp/\\"quoted\\"/\\$HOME/\\`x\\`/100%%")"},
        {R"(/tmp/back\slash)", R"("/tmp/back\\\\slash")"},
        {"/tmp/new\nline", R"("/tmp/new\nline")"},
    };
    // Streaming the program into each expectation names the failing path in the output.
    for (const auto& c : cases)
        EXPECT_EQ(Autostart::execValue(c.program), c.exec) << c.program.toStdString();
}

TEST(AutostartTest, InstalledOnlyWhenAskedAndRemovedAgain) {
    QTemporaryDir home;
    // The entry folder lies inside the temporary home, so the test never touches the real
    // autostart folder.
    const Autostart autostart(home.filePath("autostart"));
    EXPECT_FALSE(autostart.isInstalled());
    ASSERT_TRUE(autostart.install("/opt/v/velmoranth-widgets"));
    QFile entry(autostart.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The checks are bounded by newlines, so a key with trailing text after the expected value
    // does not pass.
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/v/velmoranth-widgets\"\n"));
    EXPECT_TRUE(autostart.remove());
    EXPECT_FALSE(autostart.isInstalled());
    EXPECT_TRUE(autostart.remove()) << "removing what is not there is no failure";
}

// On an open failure this returns a marker instead of an empty array, so a missing entry never
// compares equal to a real one.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A disk that fills at any point while the entry is written, or fails to
// sync or rename it: the entry the widgets start from stays as it was, and
// the next try with room lands.
TEST(AutostartTest, AFailedWriteKeepsTheEntryWhole) {
    QTemporaryDir home;
    const Autostart autostart(home.filePath("autostart"));
    ASSERT_TRUE(autostart.install("/opt/old/velmoranth-widgets"));
    const QByteArray old = read(autostart.entryPath());
    const QString moved = "/opt/moved/velmoranth-widgets";

    // The first two cases set only a sync failure or only a rename failure, each with -1 bytes
    // until full. The loop then adds one case for every offset from 0 to the old entry's size
    // minus one, so the disk fills at each byte of that span.
    std::vector<vl::AtomicFile::Faults> faults{{-1, true, false}, {-1, false, true}};
    for (qint64 offset = 0; offset < old.size(); ++offset)
        faults.push_back({offset, false, false});
    for (const vl::AtomicFile::Faults& fault : faults) {
        SCOPED_TRACE(testing::Message() << "full after " << fault.bytesUntilFull << " bytes, sync fails "
                                        << fault.syncFails << ", rename fails " << fault.renameFails);
        // The faults stay in force only for this turn of the loop; the guard ends them when it
        // leaves scope.
        const vl::AtomicFile::ScopedFaults disk(fault);
        EXPECT_FALSE(autostart.install(moved));
        EXPECT_EQ(read(autostart.entryPath()), old);
        // The folder must hold the entry file alone, so a temporary left by the failed write would
        // show up as a second name.
        EXPECT_EQ(QDir(home.filePath("autostart")).entryList(QDir::Files), QStringList{"velmoranth-widgets.desktop"});
    }
    // With the last guard gone, the same install must now succeed and replace the Exec line.
    ASSERT_TRUE(autostart.install(moved));
    EXPECT_TRUE(read(autostart.entryPath()).contains("Exec=\"" + moved.toUtf8() + "\"\n"));
}

}  // namespace
