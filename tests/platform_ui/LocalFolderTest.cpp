/*
 * Checks vl::isLocalFileInFolder against a temporary tree of real files and symbolic links, so
 * that each answer depends on where the links lead and not on how the path is spelled. SetUp
 * builds the tree for each test. Each case turns two relative names into absolute paths under the
 * temporary home and expects the file to be inside the folder or outside it. The cases cover
 * existing and not-yet-created files, links leading in and out, a dangling link, a ".." step and a
 * folder reached through a link.
 */
#include "LocalFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An article folder with links in it, some leading back out:
//   articles/page.html, articles/pictures/a.png
//   articles/outside -> elsewhere/         articles/secret.png -> elsewhere/secret.png
//   articles/inner -> articles/pictures/   articles/broken -> elsewhere/missing.png
//   via-link -> articles/
class LocalFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // mkpath also creates missing parent folders, so "articles/pictures" makes "articles" as
        // well; both folders must exist before any file or link is placed in them.
        for (const char* folder : {"articles/pictures", "elsewhere"})
            ASSERT_TRUE(QDir(home.path()).mkpath(folder));
        for (const char* file : {"articles/page.html", "articles/pictures/a.png", "elsewhere/secret.png"}) {
            QFile made(path(file));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        // Each pair is the target and then the link's name. Every target exists except
        // "elsewhere/missing.png", which is never created, so "articles/broken" is a dangling
        // link.
        const std::pair<const char*, const char*> links[] = {{"elsewhere", "articles/outside"},
                                                             {"elsewhere/secret.png", "articles/secret.png"},
                                                             {"articles/pictures", "articles/inner"},
                                                             {"elsewhere/missing.png", "articles/broken"},
                                                             {"articles", "via-link"}};
        for (const auto& [target, link] : links)
            ASSERT_TRUE(QFile::link(path(target), path(link))) << link;
    }

    // Every path lies under the temporary home, which is removed with its contents when the
    // fixture is destroyed.
    QString path(const char* name) const { return home.filePath(QString::fromUtf8(name)); }

    QTemporaryDir home;
};

struct FolderCase {
    const char* file;
    const char* folder;
    bool inside;
};

TEST_F(LocalFolderTest, FollowsLinksBeforeDeciding) {
    const FolderCase cases[] = {
        {"articles/page.html", "articles", true},
        {"articles/pictures/a.png", "articles", true},
        {"articles/not-yet-there.png", "articles", true},
        {"articles/inner/a.png", "articles", true},
        {"articles/outside/secret.png", "articles", false},
        {"articles/outside/missing.png", "articles", false},
        {"articles/secret.png", "articles", false},
        {"articles/broken", "articles", false},
        {"articles/../elsewhere/secret.png", "articles", false},
        {"elsewhere/secret.png", "articles", false},
        // The folder itself may be reached through a link, either way round.
        {"via-link/page.html", "articles", true},
        {"articles/page.html", "via-link", true},
        {"via-link/outside/secret.png", "via-link", false},
        {"articles", "articles", false},
    };
    // The last case expects false, so a folder does not count as lying inside itself.
    for (const FolderCase& c : cases)
        EXPECT_EQ(vl::isLocalFileInFolder(QUrl::fromLocalFile(path(c.file)), path(c.folder)), c.inside)
            << c.file << " in " << c.folder;
}

}  // namespace
