/*
 * Tests ArticleDocument: loading an article from a list of candidate names in the resource folder,
 * and two transforms applied to article HTML. The ArticleFolder fixture points
 * VELMORANTH_RESOURCES at a temporary directory with an empty articles folder, writes the files a
 * test needs as name.html, and restores the variable and the string table afterwards. Candidate
 * names come from VLWebViewController::articleNames, which the tests expect to put the interface
 * language's variant before the base name. Load failures are reported to a RecordingConsole so
 * tests can read the messages.
 */
#include "ArticleDocument.h"
#include "QtPrinters.h"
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
        // The previous value is kept so TearDown can put it back for later tests.
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", root.path().toUtf8());
        QDir(root.path()).mkdir("articles");
    }
    void TearDown() override {
        qputenv("VELMORANTH_RESOURCES", previous);
        // Clears the string table so the language a test set does not reach other tests.
        vl::Strings::setTableForTesting({});
    }

    // The QFile closes, and its bytes are written out, when it goes out of scope at return, before
    // any load reads the file.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = root.filePath("articles/" + name + ".html");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Only htmlName is set, the one field articleNames is exercised on here.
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

    // With English as the interface language, story_en exists and is loaded in place of the base
    // article.
    auto shown = ArticleDocument::load(VLWebViewController::articleNames(history("story")), console);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->url, QUrl::fromLocalFile(english));
    EXPECT_TRUE(shown->html.contains("english"));

    vl::Strings::setTableForTesting("tc");
    // There is no story_tc file, so the base article is loaded, and the fallback prints nothing to
    // the console.
    shown = ArticleDocument::load(VLWebViewController::articleNames(history("story")), console);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->url, QUrl::fromLocalFile(base));
    EXPECT_TRUE(console.printed.isEmpty());
}

TEST_F(ArticleFolder, AMissingArticleIsNamedOnTheConsole) {
    vl::Strings::setTableForTesting("en");

    EXPECT_FALSE(ArticleDocument::load(VLWebViewController::articleNames(history("lost")), console));

    // Both candidates are missing, but the message names only the interface-language file.
    EXPECT_EQ(console.printed, QStringList{"Article not found: lost_en.html"});
}

TEST_F(ArticleFolder, AFileThatIsNoUtf8TextIsNamedOnTheConsole) {
    // Bytes 0xff and 0xfe cannot occur in UTF-8, so decoding the file must fail.
    const QString path = write("broken", QByteArray("<html>\xff\xfe</html>", 16));

    EXPECT_FALSE(ArticleDocument::load({"broken"}, console));

    ASSERT_EQ(console.printed.size(), 1);
    // The message holds the full path of the file that failed to decode.
    EXPECT_TRUE(console.printed.first().contains(path)) << console.printed.first().toStdString();
}

TEST(ArticleDocumentAppearance, IsMarkedOnTheRootElementOnly) {
    struct Case {
        QString html;
        bool dark;
        QString expected;
    };
    // The attribute goes right after the tag name of the html element, before any attribute it
    // already has, whatever the tag's case; with no html element the text comes back unchanged.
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

// The web engine draws a run marked Japanese in the Japanese face the style
// sheet names. In Chinese text only the kana and the quoted terms holding
// kana are surely Japanese; in any other language every kana and kanji is.
TEST(ArticleDocumentJapanese, MarksTheJapaneseWordsOfTheText) {
    struct Case {
        const char* what;
        QString html;
        QString expected;
    };
    const QString ja = "<span lang=\"ja\">";
    const QString end = "</span>";
    // In zh-Hans only the kana are marked: the comma and 行 beside them could be Chinese. In
    // zh-Hant a quoted term is marked whole, kanji included, when it holds kana or, as with ハ長調,
    // katakana; 五段 holds no kana and stays unmarked.
    const Case cases[] = {
        {"kana in Chinese, not the Chinese beside them", "<html lang=\"zh-Hans\"><p>分为あ、か行</p></html>",
         "<html lang=\"zh-Hans\"><p>分为" + ja + "あ" + end + "、" + ja + "か" + end + "行</p></html>"},
        {"a quoted term with its kanji", "<html lang=\"zh-Hant\"><p>寫作「生そば」和“ハ長調”，不是“五段”</p></html>",
         "<html lang=\"zh-Hant\"><p>寫作「" + ja + "生そば" + end + "」和“" + ja + "ハ長調" + end +
             "”，不是“五段”</p></html>"},
        {"every kana and kanji in English", "<html lang=\"en\"><p>C major is ハ長調, 今日 today</p></html>",
         "<html lang=\"en\"><p>C major is " + ja + "ハ長調" + end + ", " + ja + "今日" + end + " today</p></html>"},
        {"attributes and the title untouched",
         "<html lang=\"en\"><head><title>今日</title></head><img alt=\"今日\"><p>今</p></html>",
         "<html lang=\"en\"><head><title>今日</title></head><img alt=\"今日\"><p>" + ja + "今" + end + "</p></html>"},
        {"text already Japanese untouched, and what follows it marked",
         "<html lang=\"zh\"><blockquote class=\"ja\">色は<br>匂へど<b>散</b></blockquote><p>ゐ</p></html>",
         "<html lang=\"zh\"><blockquote class=\"ja\">色は<br>匂へど<b>散</b></blockquote><p>" + ja + "ゐ" + end +
             "</p></html>"},
    };
    // The case's description is printed on failure to name the broken case.
    for (const Case& c : cases)
        EXPECT_EQ(ArticleDocument::withJapaneseMarked(c.html), c.expected) << c.what;
}
