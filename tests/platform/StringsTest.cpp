/*
 * Tests the string tables: choosing a table name from UI languages, filling printf-style
 * placeholders into whole text or into pieces tagged with their argument, and looking up keys. The
 * fixture points VELMORANTH_RESOURCES at a temporary folder of strings/<name>.json files and
 * reloads. TearDown restores the variable, clears the forced table and reloads again, so later
 * tests see the shipped tables. The last test reads whichever tables the environment provides.
 */
#include "QtPrinters.h"
#include "Strings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vl::Strings;

namespace {

struct LanguageCase {
    QStringList uiLanguages;
    QString table;
};

// Prints each parameter as its languages and expected table in test output.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.uiLanguages.join(",").toStdString() << " -> " << c.table.toStdString();
}

class TableForLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TableForLanguages, FollowsTheFirstUiLanguage) {
    EXPECT_EQ(Strings::tableForLanguages(GetParam().uiLanguages), GetParam().table)
        << GetParam().uiLanguages.join(",").toStdString();
}

// As the cases show, only the first language decides: TW, HK, MO or a Hant script give "tc", even
// zh-Hant-CN; Hans wins over an HK region. Non-Chinese, "C" or an empty list give "en".
INSTANTIATE_TEST_SUITE_P(
    Cases, TableForLanguages,
    ::testing::Values(LanguageCase{{"zh-TW"}, "tc"}, LanguageCase{{"zh-HK", "en"}, "tc"}, LanguageCase{{"zh-MO"}, "tc"},
                      LanguageCase{{"zh-Hant"}, "tc"}, LanguageCase{{"zh-Hant-CN"}, "tc"}, LanguageCase{{"zh_TW"}, "tc"},
                      LanguageCase{{"zh-CN"}, "base"}, LanguageCase{{"zh"}, "base"}, LanguageCase{{"zh-SG"}, "base"},
                      LanguageCase{{"zh-Hans"}, "base"}, LanguageCase{{"zh-Hans-HK"}, "base"},
                      LanguageCase{{"en-GB", "zh-TW"}, "en"}, LanguageCase{{"ja-JP"}, "en"},
                      LanguageCase{{"fr-FR", "zh-CN"}, "en"}, LanguageCase{{"C"}, "en"}, LanguageCase{{}, "en"}));

// %@, %d and %ld each take the next argument, and %n$@ takes argument n counted from one. %% gives
// a single %, and a placeholder with no argument left, or a lone %, stays as written.
TEST(StringsFill, FillsPlaceholdersInOrder) {
    EXPECT_EQ(Strings::fill("Version %@", {"1.0.0"}), "Version 1.0.0");
    EXPECT_EQ(Strings::fill("%d of %d", {"3", "10"}), "3 of 10");
    EXPECT_EQ(Strings::fill("%ld days, %@", {"4", "ok"}), "4 days, ok");
    EXPECT_EQ(Strings::fill("%2$@ %1$@", {"a", "b"}), "b a");
    EXPECT_EQ(Strings::fill("100%% %@", {"done"}), "100% done");
    EXPECT_EQ(Strings::fill("missing %@ and %d", {"one"}), "missing one and %d");
    EXPECT_EQ(Strings::fill("odd % sign %", {}), "odd % sign %");
    EXPECT_EQ(Strings::fill("", {"x"}), "");
}

// Each argument a piece of its own, with its index, so a caller can draw it
// apart: a numbered placeholder keeps the argument's own index.
TEST(StringsFill, GivesTheFilledTextInPiecesWithTheArgumentEachCameFrom) {
    // Renders each piece as index:text, where -1 marks literal text from the pattern.
    const auto pieces = [](const QString& pattern, const QStringList& arguments) {
        QStringList shown;
        for (const Strings::FilledPiece& piece : Strings::fillPieces(pattern, arguments))
            shown << QString("%1:%2").arg(piece.argument).arg(piece.text);
        return shown;
    };
    EXPECT_EQ(pieces("源自%@的“%@”", {"草书", "安"}),
              QStringList({"-1:源自", "0:草书", "-1:的“", "1:安", "-1:”"}));
    EXPECT_EQ(pieces("%2$@ of %1$@", {"a", "b"}), QStringList({"1:b", "-1: of ", "0:a"}));
    // The unfilled %d stays inside the literal piece, and %% has already become a single %.
    EXPECT_EQ(pieces("100%% %@ and %d", {"done"}), QStringList({"-1:100% ", "0:done", "-1: and %d"}));
    // An empty pattern gives no pieces at all, not one empty piece.
    EXPECT_EQ(pieces("", {"x"}), QStringList());
}

class StringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir().mkpath(root.path() + "/strings");
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", root.path().toUtf8());
        // Reload so the tables are read from the temporary folder instead of any already loaded.
        Strings::reload();
    }
    void TearDown() override {
        qputenv("VELMORANTH_RESOURCES", previous);
        // Clearing the forced table before reloading lets table choice follow the environment
        // again.
        Strings::setTableForTesting({});
        Strings::reload();
    }

    void writeTable(const QString& name, const QByteArray& content) {
        QFile file(root.path() + "/strings/" + name + ".json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope, before the test reads it.
        file.write(content);
    }

    QTemporaryDir root;
    QByteArray previous;
};

TEST_F(StringsTest, LooksUpTheChosenTable) {
    writeTable("base", R"({"localization_key": "zh", "title.version": "版本 %@"})");
    writeTable("en", R"({"localization_key": "en", "title.version": "Version %@"})");
    writeTable("tc", R"({"localization_key": "tc"})");

    Strings::setTableForTesting("en");
    EXPECT_EQ(Strings::table(), "en");
    EXPECT_EQ(Strings::text("localization_key"), "en");
    EXPECT_EQ(Strings::format("title.version", {"1.2"}), "Version 1.2");

    Strings::setTableForTesting("tc");
    EXPECT_EQ(Strings::text("localization_key"), "tc");
    // tc has no title.version, so the lookup falls back to the base table's pattern.
    EXPECT_EQ(Strings::format("title.version", {"1.2"}), "版本 1.2");

    Strings::setTableForTesting("base");
    EXPECT_EQ(Strings::text("localization_key"), "zh");
}

TEST_F(StringsTest, EnvironmentChoosesTheTable) {
    const QByteArray saved = qgetenv("VELMORANTH_LANGUAGE");
    qputenv("VELMORANTH_LANGUAGE", "tc");
    EXPECT_EQ(Strings::table(), "tc");
    qputenv("VELMORANTH_LANGUAGE", "klingon");
    // An unknown name is ignored, and the choice falls back to the system UI languages.
    EXPECT_EQ(Strings::table(), Strings::tableForLanguages(QLocale::system().uiLanguages()));
    qputenv("VELMORANTH_LANGUAGE", saved);
}

TEST_F(StringsTest, MissingOrBrokenTablesFallBackWithoutFailing) {
    writeTable("base", R"({"greeting": "你好", "count": 3})");
    writeTable("tc", R"({"greeting": )");

    Strings::setTableForTesting("tc");
    EXPECT_EQ(Strings::text("greeting"), "你好");
    // A non-string value counts as missing, so the key itself comes back.
    EXPECT_EQ(Strings::text("count"), "count");
    EXPECT_EQ(Strings::text("absent", "Default"), "Default");
    EXPECT_EQ(Strings::text("absent"), "absent");

    Strings::setTableForTesting("en");
    EXPECT_EQ(Strings::text("greeting"), "你好");
    // en has no file here, so base answers; a key missing everywhere is used as its own pattern
    // and still gets filled.
    EXPECT_EQ(Strings::format("absent %@", {"x"}), "absent x");
}

TEST(StringsShipped, EveryTableNamesItsLocalizationKey) {
    for (const QString table : {"base", "en", "tc"}) {
        Strings::setTableForTesting(table);
        // Reads the shipped tables: base names "zh", the others name themselves.
        EXPECT_EQ(Strings::text("localization_key"), table == "base" ? "zh" : table);
    }
    Strings::setTableForTesting({});
}

}  // namespace
