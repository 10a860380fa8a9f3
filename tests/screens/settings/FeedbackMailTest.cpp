/*
 * Tests the feedback mail path of the settings screen. FeedbackMail composes a subject and body
 * and turns them into a mailto link, ContactConfiguration reads contact addresses from JSON and
 * reports bad ones to a RecordingConsole, and SettingsViewController::sendFeedbackMail hands the
 * link to a RecordingSystemHandOff through a vl::ManualScheduler. Link checks decode the query as
 * a mail program would, so every character in subject and body must come back unchanged. The
 * sending tests run queued work with runPending, move time with advance, and read the overlay text
 * from vl::Hud.
 */
#include <Hud.h>
#include <Strings.h>
#include <gtest/gtest.h>

#include <QUrlQuery>
#include <QWidget>

#include "ContactConfiguration.h"
#include "FeedbackMail.h"
#include "ManualScheduler.h"
#include "RecordingConsole.h"
#include "RecordingSystemHandOff.h"
#include "ScopedScheduler.h"
#include "SettingsViewController.h"

namespace {

// What a mail program reads back from the link.
QString queryValue(const QUrl& url, const QString& key) {
    // FullyDecoded turns percent escapes back into characters, so an escaped ampersand in the link
    // reads back as a plain one.
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

TEST(FeedbackMailTest, SubjectAndBodyComeBackExactlyWhateverTheyHold) {
    // Each case carries characters that mean something in a URL or query: ampersand, equals, hash,
    // question mark, plus, percent and semicolon. Other cases hold non-ASCII text, a body that
    // itself contains a body key, and empty strings.
    const QList<FeedbackMail> mails{
        {"Velmoranth feedback 1.0", "Write here:  \n\n\n\n\n Debian 12 \n Version 1.0"},
        {"Q&A = 5 # tips", "a=b&c=d#frag?x/y"},
        {"plus + percent % semicolon ;", "tab\tand \"quotes\" <tags>"},
        {"Velmoranth 意见反馈 1.0", "请在这里写下你的建议：&body=假"},
        {"", ""},
    };
    for (const FeedbackMail& mail : mails) {
        const std::optional<QUrl> link = mail.link("help@example.org");
        ASSERT_TRUE(link) << qPrintable(mail.subject);
        EXPECT_EQ(link->scheme(), "mailto");
        EXPECT_EQ(link->path(), "help@example.org");
        const QUrlQuery query(*link);
        // Exactly two query items proves the text was escaped and not split into keys. The body
        // containing c=d, for instance, must not add an item named c.
        EXPECT_EQ(query.queryItems().size(), 2) << qPrintable(link->toString());
        EXPECT_EQ(queryValue(*link, "subject"), mail.subject);
        EXPECT_EQ(queryValue(*link, "body"), mail.body);
        // What the desktop is handed: reparsing the encoded form changes nothing.
        EXPECT_EQ(queryValue(QUrl::fromEncoded(link->toEncoded()), "body"), mail.body);
    }
    // An empty address yields no link at all.
    EXPECT_FALSE((FeedbackMail{"s", "b"}.link(QString())));
}

TEST(FeedbackMailTest, BodyNamesThisSystemAndTheVersionsUnderTheLearnersText) {
    vl::Strings::setTableForTesting("en");
    // compose reads the English table set just before it. The table is cleared right away so later
    // tests see none.
    const FeedbackMail mail = FeedbackMail::compose("2.3.1", "Debian GNU/Linux 12 (bookworm)");
    vl::Strings::setTableForTesting({});
    EXPECT_EQ(mail.subject, "Velmoranth feedback 2.3.1");
    // The body is the prompt with two trailing spaces, five line breaks, then the system name and
    // the version line, each set off by spaces.
    EXPECT_EQ(mail.body, "Write your feedback here:  \n\n\n\n\n Debian GNU/Linux 12 (bookworm) \n Version 2.3.1");
}

TEST(ContactConfigurationTest, ReadsTheAddressesAndRefusesWhatLeadsNowhere) {
    RecordingConsole console;
    // The padded feedbackMail comes back trimmed, http and https pages are both kept, and nothing
    // is printed.
    const ContactConfiguration good = ContactConfiguration::fromJson(R"({
        "feedbackMail": " help@example.org ", "weiboTitle": "@kana", "weiboPage": "https://weibo.com/kana",
        "twitterTitle": "@kana", "twitterPage": "http://x.com/kana", "promotedAppPage": "https://example.org/app",
        "logoCredit": "Logo by @someone"})",
                                                                     console);
    EXPECT_TRUE(good.hasFeedbackMail());
    EXPECT_EQ(good.feedbackMail, "help@example.org");
    EXPECT_EQ(good.weiboPage, QUrl("https://weibo.com/kana"));
    EXPECT_EQ(good.twitterPage, QUrl("http://x.com/kana"));
    EXPECT_EQ(good.promotedAppPage, QUrl("https://example.org/app"));
    EXPECT_EQ(good.logoCredit, "Logo by @someone");
    EXPECT_TRUE(console.printed.isEmpty());

    struct Case {
        const char* json;
        bool mailUsable;
        bool pageUsable;
        bool told;
    };
    // mailUsable is hasFeedbackMail, pageUsable is whether the page URL stayed valid, and told is
    // whether anything was printed. Empty strings are refused silently. Mail with a query part,
    // several addresses, non-string values, script or file schemes, a page without a host, and
    // text that is not JSON are refused with a message. A good mail beside a bad page stays
    // usable, so fields are judged one by one.
    const Case cases[] = {
        {R"j({"feedbackMail": "", "weiboPage": ""})j", false, false, false},
        {R"j({"feedbackMail": "a@b.c?cc=x@y.z", "weiboPage": "javascript:alert(1)"})j", false, false, true},
        {R"j({"feedbackMail": "two@a.b,three@c.d x", "weiboPage": "file:///etc/passwd"})j", false, false, true},
        {R"j({"feedbackMail": 5, "weiboPage": ["https://a.b"]})j", false, false, true},
        {R"j({"feedbackMail": "a@b.c", "weiboPage": "https://"})j", true, false, true},
        {"not json at all", false, false, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case so told reflects only that case.
        console.printed.clear();
        const ContactConfiguration read = ContactConfiguration::fromJson(c.json, console);
        EXPECT_EQ(read.hasFeedbackMail(), c.mailUsable) << c.json;
        EXPECT_EQ(read.weiboPage.isValid(), c.pageUsable) << c.json;
        EXPECT_EQ(!console.printed.isEmpty(), c.told) << c.json;
    }
}

// The two profile rows can be told apart, and the logo's credit speaks the
// interface language.
TEST(ContactConfigurationTest, TheShippedFileReadsWithoutComplaint) {
    // The shipped file is read under three string tables, and the logo credit must match each
    // table's text.
    const QPair<QString, QString> credits[] = {{"base", QString::fromUtf8("标志由 Velmoranth 团队设计")},
                                               {"en", "Logo designed by the Velmoranth team"},
                                               {"tc", QString::fromUtf8("標誌由 Velmoranth 團隊設計")}};
    for (const auto& [table, credit] : credits) {
        vl::Strings::setTableForTesting(table);
        RecordingConsole console;
        const ContactConfiguration shipped = ContactConfiguration::load(console);
        EXPECT_TRUE(console.printed.isEmpty()) << qPrintable(console.printed.join('\n'));
        EXPECT_EQ(shipped.logoCredit, credit) << qPrintable(table);
        EXPECT_FALSE(shipped.weiboTitle.isEmpty());
        EXPECT_NE(shipped.weiboTitle, shipped.twitterTitle);
    }
    vl::Strings::setTableForTesting({});
}

// The mail goes to the desktop's mail program through the hand-off; a desktop
// without one says so over the window for two seconds.
class SendFeedbackMailTest : public testing::Test {
protected:
    // The window is shown so the notice of the no-mail-program test has a window to appear over.
    void SetUp() override {
        contact.feedbackMail = "help@example.org";
        window.resize(400, 300);
        window.show();
    }

    // The scheduler is declared before the scope that takes it, so it is built first and destroyed
    // last.
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    ContactConfiguration contact;
    QWidget window;
};

TEST_F(SendFeedbackMailTest, OpensTheMailLinkInTheMailProgram) {
    // A hand-off built with true reports a successful open and records every URL it is given.
    RecordingSystemHandOff handOff(true);
    SettingsViewController::sendFeedbackMail(contact, "1.0", "Debian 12", console);
    // Runs the work sendFeedbackMail left on the scheduler before the hand-off is checked.
    scheduler.runPending();
    ASSERT_EQ(handOff.opened.size(), 1);
    EXPECT_EQ(handOff.opened.first().path(), "help@example.org");
    EXPECT_TRUE(queryValue(handOff.opened.first(), "body").endsWith(" Debian 12 \n Version 1.0"));
    EXPECT_EQ(vl::Hud::visibleText(), QString());
}

TEST_F(SendFeedbackMailTest, WithoutAMailProgramTheNoticeShowsForTwoSeconds) {
    RecordingSystemHandOff handOff(false);
    SettingsViewController::sendFeedbackMail(contact, "1.0", "Debian 12", console);
    scheduler.runPending();
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("text.setup_email_account"));
    // The notice is still up after 1.9 seconds and gone once the extra 0.1 brings the total to
    // 2.0.
    scheduler.advance(1.9);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("text.setup_email_account"));
    scheduler.advance(0.1);
    EXPECT_EQ(vl::Hud::visibleText(), QString());
}

TEST_F(SendFeedbackMailTest, NothingIsOpenedWithoutAVersionOrAnAddress) {
    RecordingSystemHandOff handOff(true);
    // Two calls, one without a version and one without an address, open nothing. Together they
    // leave a single console line.
    SettingsViewController::sendFeedbackMail(contact, std::nullopt, "Debian 12", console);
    contact.feedbackMail.clear();
    SettingsViewController::sendFeedbackMail(contact, "1.0", "Debian 12", console);
    scheduler.runPending();
    EXPECT_TRUE(handOff.opened.isEmpty());
    EXPECT_EQ(console.printed, QStringList{"gen url failed"});
    EXPECT_EQ(vl::Hud::visibleText(), QString());
}

}  // namespace
