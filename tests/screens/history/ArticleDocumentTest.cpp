#include "ArticleDocument.h"
#include "RecordingConsole.h"
#include "Strings.h"
#include "VLWebViewController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A resource folder searched before the program's own, holding only the
// articles a test writes.
class ArticleFolder : public testing::Test {
protected:
    void SetUp() override {
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", root.path().toUtf8());
        QDir(root.path()).mkdir("articles");
    }
    void TearDown() override {
        qputenv("VELMORANTH_RESOURCES", previous);
        vl::Strings::setTableForTesting({});
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = root.filePath("articles/" + name + ".html");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static HistoryData history(const QString& htmlName) {
        HistoryData data;
        data.htmlName = htmlName;
        return data;
    }

    QTemporaryDir root;
    QByteArray previous;
    RecordingConsole console;
};

TEST_F(ArticleFolder, TheInterfaceLanguagesArticleComesFirstThenTheBaseLanguages) {
    const QString base = write("story", "<html><body>base</body></html>");
    const QString english = write("story_en", "<html><body>english</body></html>");
    vl::Strings::setTableForTesting("en");

    auto shown = ArticleDocument::load(VLWebViewController::articleNames(history("story")), console);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->url, QUrl::fromLocalFile(english));
    EXPECT_TRUE(shown->html.contains("english"));

    vl::Strings::setTableForTesting("tc");
    shown = ArticleDocument::load(VLWebViewController::articleNames(history("story")), console);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->url, QUrl::fromLocalFile(base));
    EXPECT_TRUE(console.printed.isEmpty());
}

TEST_F(ArticleFolder, AMissingArticleIsNamedOnTheConsole) {
    vl::Strings::setTableForTesting("en");

    EXPECT_FALSE(ArticleDocument::load(VLWebViewController::articleNames(history("lost")), console));

    EXPECT_EQ(console.printed, QStringList{"Article not found: lost_en.html"});
}

TEST_F(ArticleFolder, AFileThatIsNoUtf8TextIsNamedOnTheConsole) {
    const QString path = write("broken", QByteArray("<html>\xff\xfe</html>", 16));

    EXPECT_FALSE(ArticleDocument::load({"broken"}, console));

    ASSERT_EQ(console.printed.size(), 1);
    EXPECT_TRUE(console.printed.first().contains(path)) << console.printed.first().toStdString();
}

TEST(ArticleDocumentAppearance, IsMarkedOnTheRootElementOnly) {
    struct Case {
        QString html;
        bool dark;
        QString expected;
    };
    const Case cases[] = {
        {"<!DOCTYPE html>\n<html lang=\"en\"><body class=\"en\"></body></html>", true,
         "<!DOCTYPE html>\n<html data-appearance=\"dark\" lang=\"en\"><body class=\"en\"></body></html>"},
        {"<HTML><p>html</p></HTML>", false, "<HTML data-appearance=\"light\"><p>html</p></HTML>"},
        {"<p>No root element</p>", true, "<p>No root element</p>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArticleDocument::withAppearance(c.html, c.dark), c.expected) << c.html.toStdString();
}

}  // namespace
