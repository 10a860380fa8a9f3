#include <Autostart.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Desktop entries unquote string escapes first, then the Exec quoting.
TEST(AutostartTest, ExecKeepsAnyProgramPathOneArgument) {
    const struct {
        QString program, exec;
    } cases[] = {
        {"/opt/velmoranth/bin/velmoranth-widgets", R"("/opt/velmoranth/bin/velmoranth-widgets")"},
        {"/home/a b/widgets", R"("/home/a b/widgets")"},
        {R"(/tmp/"quoted"/$HOME/`x`/100%)", R"("/tmp/\\"quoted\\"/\\$HOME/\\`x\\`/100%%")"},
        {R"(/tmp/back\slash)", R"("/tmp/back\\\\slash")"},
        {"/tmp/new\nline", R"("/tmp/new\nline")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Autostart::execValue(c.program), c.exec) << c.program.toStdString();
}

TEST(AutostartTest, InstalledOnlyWhenAskedAndRemovedAgain) {
    QTemporaryDir home;
    const Autostart autostart(home.filePath("autostart"));
    EXPECT_FALSE(autostart.isInstalled());
    ASSERT_TRUE(autostart.install("/opt/v/velmoranth-widgets"));
    QFile entry(autostart.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/v/velmoranth-widgets\"\n"));
    EXPECT_TRUE(autostart.remove());
    EXPECT_FALSE(autostart.isInstalled());
    EXPECT_TRUE(autostart.remove()) << "removing what is not there is no failure";
}

}  // namespace
