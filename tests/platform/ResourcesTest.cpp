/*
 * Tests how resource names are turned into file paths under a root folder given by the
 * VELMORANTH_RESOURCES variable. SetUp points the variable at a fresh temporary folder and
 * TearDown puts back the value it had before. touch() only creates empty files, since the lookup
 * needs them to exist and never reads them.
 */
#include "Resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vl::Resources;

namespace {

// Parent folders are made first; the ASSERT inside this void helper leaves only touch(), not the
// test that called it.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", root.path().toUtf8());
    }
    void TearDown() override { qputenv("VELMORANTH_RESOURCES", previous); }

    QTemporaryDir root;
    QByteArray previous;
};

TEST_F(ResourcesTest, MapsTheRequestedTypeOntoTheStoredFile) {
    touch(root.path() + "/sounds/a.ogg");
    touch(root.path() + "/sounds/Success5.ogg");
    touch(root.path() + "/kana_official.db");
    touch(root.path() + "/images/hiragana-kanji-cao/a-kanji-cao.png");
    touch(root.path() + "/images/grid.svg");
    touch(root.path() + "/strokes/03042_anim.svg");

    // A request for .mp3 or .caf is answered with the .ogg of that name under sounds; other types
    // go under images or strokes, and subfolders in the name are kept.
    EXPECT_EQ(Resources::pathForFileName("a.mp3"), root.path() + "/sounds/a.ogg");
    EXPECT_EQ(Resources::pathForFileName("Success5.caf"), root.path() + "/sounds/Success5.ogg");
    EXPECT_EQ(Resources::path("kana_official", "db"), root.path() + "/kana_official.db");
    EXPECT_EQ(Resources::path("hiragana-kanji-cao/a-kanji-cao", "png"),
              root.path() + "/images/hiragana-kanji-cao/a-kanji-cao.png");
    EXPECT_EQ(Resources::path("grid", "svg"), root.path() + "/images/grid.svg");
    EXPECT_EQ(Resources::path("03042_anim", "svg"), root.path() + "/strokes/03042_anim.svg");
}

// A missing file, an empty name, a relative path that climbs out and back in to the same file, and
// an absolute path all give an empty result.
TEST_F(ResourcesTest, MissingOrEscapingNamesFindNothing) {
    touch(root.path() + "/secret.db");
    EXPECT_TRUE(Resources::path("missing", "db").isEmpty());
    EXPECT_TRUE(Resources::path("", "db").isEmpty());
    EXPECT_TRUE(Resources::path("../" + QDir(root.path()).dirName() + "/secret", "db").isEmpty());
    EXPECT_TRUE(Resources::path(root.path() + "/secret", "db").isEmpty());
}

}  // namespace
