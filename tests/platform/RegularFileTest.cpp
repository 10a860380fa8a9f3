#include "QtPrinters.h"
#include "RegularFile.h"
#include "Watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using vl::RegularFile;

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString put(const QString& name, const QByteArray& content) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir dir;
};

// Whatever stands at the path, opening it never waits (a FIFO without a
// writer would hold a blocking open past the deadline) and only a regular
// file is open to be read.
TEST_F(RegularFileTest, OnlyARegularFileIsOpen) {
    struct Case {
        const char* name;
        std::function<QString()> make;
        RegularFile::Status status;
    };
    const Case cases[] = {
        {"a regular file", [&] { return put("file", "text"); }, RegularFile::Status::open},
        {"nothing", [&] { return dir.filePath("missing"); }, RegularFile::Status::absent},
        {"a file taken for a folder", [&] { return put("plain", "x") + "/inside"; }, RegularFile::Status::absent},
        {"a folder", [&] { return dir.path(); }, RegularFile::Status::notRegular},
        {"a FIFO without a writer",
         [&] {
             const QString fifo = dir.filePath("fifo");
             EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             return fifo;
         },
         RegularFile::Status::notRegular},
        {"a device", [] { return QStringLiteral("/dev/zero"); }, RegularFile::Status::notRegular},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = row.make();
        const Watchdog watchdog(std::chrono::seconds(10), std::string("opening ") + row.name);
        RegularFile file(path);
        EXPECT_EQ(file.status(), row.status);
        if (row.status != RegularFile::Status::open) {
            EXPECT_EQ(file.read(16), std::nullopt);
        }
    }
}

// A reader takes no more than it asks for, however large the file, and the
// next read goes on from there.
TEST_F(RegularFileTest, ReadsNoMoreThanAsked) {
    const QByteArray content = QByteArray(200 * 1024, 'a') + "end";
    RegularFile file(put("large", content));
    ASSERT_EQ(file.status(), RegularFile::Status::open);
    EXPECT_EQ(file.size(), content.size());
    EXPECT_EQ(file.read(64), content.first(64));
    EXPECT_EQ(file.read(content.size()), content.sliced(64));
    EXPECT_EQ(file.read(64), QByteArray());
}

}  // namespace
