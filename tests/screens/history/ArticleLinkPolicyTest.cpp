/*
 * Tests ArticleLinkPolicy::decide, which sorts a link followed in an article, given the URL of the
 * article showing it, into handed to the system, kept in the reader, or refused. A parameterised
 * suite runs one table of links against a fixed article URL, naming each case by its name field
 * through PrintTo and the name generator. Two further tests cover a reader with no article URL and
 * a symbolic link inside the article folder.
 */
#include "ArticleLinkPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Decision = ArticleLinkPolicy::Decision;

// The article that relative links in the table are resolved against; its folder is the one a file
// link must stay inside.
const QUrl article = QUrl::fromLocalFile("/opt/velmoranth/resources/articles/history_iroha.html");

struct LinkCase {
    const char* name;
    const char* link;
    Decision expected;
};

// gtest uses this to print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class ArticleLinkPolicyTest : public testing::TestWithParam<LinkCase> {};

TEST_P(ArticleLinkPolicyTest, DecidesByScheme) {
    EXPECT_EQ(ArticleLinkPolicy::decide(QUrl(GetParam().link), article), GetParam().expected) << GetParam().link;
}

// Relative links and anchors stay in the reader only while they resolve inside the article's
// folder; a file URL with a host, and schemes other than http, https and mailto, are refused.
INSTANTIATE_TEST_SUITE_P(
    Links, ArticleLinkPolicyTest,
    testing::Values(
        LinkCase{"Http", "http://example.org/kana", Decision::handToSystem},
        LinkCase{"Https", "https://www.example.org/", Decision::handToSystem},
        LinkCase{"Mailto", "mailto:someone@example.org", Decision::handToSystem},
        // The host does not decide: a host named like a scheme is still a web address.
        LinkCase{"HostBeginningWithHttp", "http://httpbin.org/get", Decision::handToSystem},
        LinkCase{"Relative", "history_gojuon.html", Decision::stayInReader},
        LinkCase{"RelativePicture", "history_gojuon.svg", Decision::stayInReader},
        LinkCase{"Anchor", "#origin", Decision::stayInReader},
        LinkCase{"FileInside", "file:///opt/velmoranth/resources/articles/history_reform.html", Decision::stayInReader},
        LinkCase{"FileOutside", "file:///etc/passwd", Decision::refuse},
        LinkCase{"RelativeClimbingOut", "../strings/en.json", Decision::refuse},
        LinkCase{"FileWithHost", "file://server/opt/velmoranth/resources/articles/a.html", Decision::refuse},
        LinkCase{"JavaScript", "javascript:alert(1)", Decision::refuse},
        LinkCase{"Data", "data:text/html,<b>hi</b>", Decision::refuse},
        LinkCase{"OtherScheme", "ftp://example.org/file", Decision::refuse},
        LinkCase{"Empty", "", Decision::refuse}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(ArticleLinkPolicy, AReaderOfATextKeepsNothingButHandsWebAddressesOn) {
    // With an empty article URL there is no folder to stay in, so relative and file links are
    // refused while web addresses are still handed on.
    EXPECT_EQ(ArticleLinkPolicy::decide(QUrl("history_gojuon.html"), QUrl()), Decision::refuse);
    EXPECT_EQ(ArticleLinkPolicy::decide(QUrl("file:///opt/a.html"), QUrl()), Decision::refuse);
    EXPECT_EQ(ArticleLinkPolicy::decide(QUrl("https://example.org/"), QUrl()), Decision::handToSystem);
}

// A link inside the article's folder leading out of it does not make what
// lies outside part of the article.
TEST(ArticleLinkPolicy, ALinkInTheFolderLeadingOutIsRefused) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("articles") && QDir(home.path()).mkpath("private"));
    QFile(home.filePath("articles/history_iroha.html")).open(QIODevice::WriteOnly);
    QFile(home.filePath("private/photo.png")).open(QIODevice::WriteOnly);
    // Makes articles/outside a symbolic link to the private folder, so a path that reads as inside
    // the article folder leads out of it.
    ASSERT_TRUE(QFile::link(home.filePath("private"), home.filePath("articles/outside")));
    const QUrl document = QUrl::fromLocalFile(home.filePath("articles/history_iroha.html"));

    // The link is refused because its path resolves outside the folder, although its text stays
    // inside it.
    EXPECT_EQ(ArticleLinkPolicy::decide(QUrl("outside/photo.png"), document), Decision::refuse);
    EXPECT_EQ(ArticleLinkPolicy::decide(QUrl("history_iroha.html"), document), Decision::stayInReader);
}

}  // namespace
