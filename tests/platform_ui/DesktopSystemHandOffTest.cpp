/*
 * Checks that DesktopSystemHandOff asks a query program for the default handler of a URL's scheme
 * and only then calls its opener, answering asynchronously. Each case writes a shell script into a
 * temporary folder. The script records its arguments in a file, prints a chosen answer and exits
 * with a chosen code. The case table pairs these with the opener's result and the expected
 * outcome.
 */
#include "DesktopSystemHandOff.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A stand-in for xdg-mime: it writes its arguments beside itself, prints
// `answer` and ends with `exitCode`.
QString queryScript(const QTemporaryDir& dir, const QString& answer, int exitCode) {
    const QString path = dir.filePath("xdg-mime");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // printf takes the answer as its format string, so the literal backslash-n in the table's
    // answers becomes a newline only when the script runs.
    script.write(QString("#!/bin/sh\necho \"$@\" > '%1'\nprintf '%2'\nexit %3\n")
                     .arg(dir.filePath("arguments"), answer)
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    // Owner read, write and execute bits let the shell run the script directly through its #!
    // line.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// One row of the parameter table. queryMissing points the hand-off at a path with no program. The
// expect fields say whether the opener should be called and what open should report.
struct HandOffCase {
    const char* name;
    const char* answer;
    int exitCode;
    bool queryMissing;
    bool openerResult;
    bool expectOpenerCalled;
    bool expectOpened;
};

// Makes gtest print the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const HandOffCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopSystemHandOffTest : public testing::TestWithParam<HandOffCase> {};

TEST_P(DesktopSystemHandOffTest, OpensOnlyWhenTheDesktopHasAProgramForTheScheme) {
    const HandOffCase& c = GetParam();
    QTemporaryDir dir;
    const QString program = c.queryMissing ? dir.filePath("no-such-program") : queryScript(dir, c.answer, c.exitCode);
    QList<QUrl> openerCalls;
    vl::DesktopSystemHandOff handOff(program, [&](const QUrl& url) {
        openerCalls << url;
        return c.openerResult;
    });
    std::optional<bool> opened;
    const QUrl mail("mailto:someone@example.org?subject=Hi");

    handOff.open(mail, [&](bool result) { opened = result; });
    // The completion must come later from the event loop, never from inside open.
    EXPECT_FALSE(opened.has_value()) << "answered from inside open()";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 20000));

    EXPECT_EQ(*opened, c.expectOpened);
    EXPECT_EQ(openerCalls, c.expectOpenerCalled ? QList<QUrl>{mail} : QList<QUrl>{});
    if (!c.queryMissing) {
        QFile arguments(dir.filePath("arguments"));
        ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
        // echo joins "$@" with spaces, so this is the exact argument list the hand-off passed.
        EXPECT_EQ(arguments.readAll().trimmed(), "query default x-scheme-handler/mailto");
    }
}

// Reading across the rows: when a handler is listed, the opener decides the result. An empty
// answer with exit 0 means no handler, so the opener is not called. A failed query or a missing
// program still calls the opener, and its result is reported.
INSTANTIATE_TEST_SUITE_P(
    Answers, DesktopSystemHandOffTest,
    testing::Values(HandOffCase{"HandlerRegistered", "thunderbird.desktop\\n", 0, false, true, true, true},
                    HandOffCase{"HandlerRegisteredButOpeningFails", "thunderbird.desktop\\n", 0, false, false, true, false},
                    HandOffCase{"NoHandler", "", 0, false, true, false, false},
                    HandOffCase{"QueryFails", "", 1, false, true, true, true},
                    HandOffCase{"NoQueryProgram", "", 0, true, false, true, false}),
    [](const testing::TestParamInfo<HandOffCase>& info) { return std::string(info.param.name); });

TEST(DesktopSystemHandOff, AnAddressWithoutSchemeIsNotHandedOn) {
    bool openerCalled = false;
    // The opener records any call. An address with no scheme must be refused without the opener
    // being reached.
    vl::DesktopSystemHandOff handOff("/bin/false", [&](const QUrl&) { return openerCalled = true; });
    std::optional<bool> opened;

    handOff.open(QUrl("relative/page.html"), [&](bool result) { opened = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 20000));

    EXPECT_FALSE(*opened);
    EXPECT_FALSE(openerCalled);
}

}  // namespace
