#include "RecordingConsole.h"

#include "MediaModule.h"
#include "SoundClip.h"
#include "SoundOutput.h"

#include "Fonts.h"
#include "Module.h"
#include "Resources.h"
#include "Strings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QUrl>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

// Every resource the program asks for by name exists in the build's resource
// tree, for every row of the content database that names one, and every file
// there is usable: pictures load at both scales and sounds decode.

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "resource_check";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit it would remove the fonts the program added
    // after Qt's per-thread font cache is gone.
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database openContent() {
    const QString path = vl::Resources::path("kana_official", "db");
    sqlite3* raw = nullptr;
    if (path.isEmpty() || sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        ADD_FAILURE() << "content database missing or unreadable: " << path.toStdString();
        return {nullptr, sqlite3_close};
    }
    return {raw, sqlite3_close};
}

// One text column of the content database, row by row.
QStringList column(const char* sql) {
    QStringList values;
    const Database db = openContent();
    if (!db)
        return values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.get());
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return values;
}

QStringList missing(const QStringList& names, const QString& type) {
    QStringList absent;
    for (const QString& name : names)
        if (vl::Resources::path(name, type).isEmpty())
            absent << name;
    return absent;
}

QStringList withAffixes(const QString& prefix, const QStringList& stems, const QString& suffix) {
    QStringList names;
    for (const QString& stem : stems)
        names << prefix + stem + suffix;
    return names;
}

QString resourceFolder(const QString& folder) {
    return vl::Resources::roots().value(0) + "/" + folder;
}

QStringList filesUnder(const QString& folder, const QString& pattern) {
    QStringList files;
    QDirIterator it(resourceFolder(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

struct Decoded {
    qint64 microseconds = 0;
    QString error;
};

// Decodes a whole file through the program's audio output, the same path the
// sound player takes (on SDL's dummy device where the machine has no sound).
Decoded decode(const QString& file) {
    static RecordingConsole console;
    static vl::Module module(MediaModule::moduleName, console);
    static const std::unique_ptr<SoundOutput> output = MediaModule::makeOutput(module, console);
    Decoded result;
    if (!output) {
        result.error = console.printed.join("; ");
        return result;
    }
    if (const auto clip = output->decode(file, &result.error))
        result.microseconds = qint64(clip->duration() * 1e6);
    return result;
}

TEST(ResourceCheck, EveryContentRowHasItsSound) {
    // The names the questions ask for: romaji for a kana, "word_" + romaji,
    // "number_" + the number (not its id), "calender_" + the row's id.
    QStringList names = withAffixes("", column("SELECT romaji FROM kana"), ".mp3");
    names += withAffixes("word_", column("SELECT romaji FROM words"), ".mp3");
    names += withAffixes("number_", column("SELECT number FROM number"), ".mp3");
    names += withAffixes("calender_", column("SELECT id FROM calender"), ".mp3");
    names << "Success5.caf" << "Error1.caf";
    ASSERT_GT(names.size(), 2);
    QStringList absent;
    for (const QString& name : names)
        if (vl::Resources::pathForFileName(name).isEmpty())
            absent << name;
    EXPECT_TRUE(absent.isEmpty()) << absent.join(", ").toStdString();
}

TEST(ResourceCheck, EveryBasicKanaHasItsOriginPictures) {
    const QStringList romaji = column("SELECT romaji FROM kana WHERE type = 'kana'");
    ASSERT_FALSE(romaji.isEmpty());
    QStringList names = withAffixes("hiragana-kanji-cao/", romaji, "-kanji-cao");
    names += withAffixes("katakana-kanji/", romaji, "-katakana-kanji");
    names += withAffixes("", romaji, "-hiragana");
    EXPECT_TRUE(missing(names, "png").isEmpty()) << missing(names, "png").join(", ").toStdString();
}

TEST(ResourceCheck, EveryWeekdayHasItsPictureAndBubble) {
    const QStringList romaji = column("SELECT romaji FROM calender WHERE type = 2");
    ASSERT_EQ(romaji.size(), 7);
    const QStringList names = withAffixes("week_image/", romaji, "") + withAffixes("color_bubble/", romaji, "");
    EXPECT_TRUE(missing(names, "png").isEmpty()) << missing(names, "png").join(", ").toStdString();
}

TEST(ResourceCheck, EveryNamedPictureExists) {
    const QStringList names{
        // theme backgrounds
        "screen_green_bg", "screen_red_bg", "screen_yellow_bg", "screen_blue_bg", "screen_light_gray_bg",
        "screen_dark_bg", "screen_purple_bg",
        // card grounds and card pictures
        "green_bg", "light_gray_bg", "red_bg", "yellow_bg", "blue_bg", "purple_bg", "greenBg-cornered",
        "green_circle_bg", "history_bg", "number_bubble_bg", "date_day_bg", "date_month_bg", "book", "spell_hint",
        "numbers_hint", "date_hint", "pantone",
        // tabs and sidebar
        "origin", "あ", "magnifier", "learning",
        // controls
        "e-remove", "xmark", "white-speaker", "green-speaker", "back", "right-arrow", "pen", "eraser-33", "grid",
        // about and settings rows
        "tovask_icon", "settings-gear", "love-card", "letter", "logo-weibo", "logo-twitter"};
    EXPECT_TRUE(missing(names, "png").isEmpty()) << missing(names, "png").join(", ").toStdString();
}

TEST(ResourceCheck, EveryPictureLoadsWithItsDoubleScaleTwin) {
    const QStringList files = filesUnder("images", "*.png");
    ASSERT_FALSE(files.isEmpty());
    QStringList faults;
    for (const QString& file : files) {
        if (file.endsWith("@2x.png"))
            continue;
        const QImage single(file);
        const QImage twin(file.chopped(4) + "@2x.png");
        if (single.isNull() || twin.isNull() || twin.size() != single.size() * 2)
            faults << QFileInfo(file).fileName();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(", ").toStdString();
}

TEST(ResourceCheck, EverySoundDecodesToAShortClip) {
    const QStringList files = filesUnder("sounds", "*.ogg");
    ASSERT_FALSE(files.isEmpty());
    QStringList faults;
    for (const QString& file : files) {
        const Decoded decoded = decode(file);
        if (!decoded.error.isEmpty() || decoded.microseconds < 100'000 || decoded.microseconds > 4'000'000)
            faults << QString("%1 (%2 us %3)").arg(QFileInfo(file).fileName()).arg(decoded.microseconds)
                          .arg(decoded.error);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(", ").toStdString();
}

// The Hiragino faces (and the canvas's) draw Japanese text, PingFang the
// interface's: each a shipped font of the right region.
TEST(ResourceCheck, NamedFacesMapOntoInstalledFonts) {
    application();
    vl::Strings::setTableForTesting("base");
    // Read once the shipped fonts are registered, as the first font asked for does.
    vl::Fonts::font("PingFangSC-Regular", 14);
    const QStringList installed = QFontDatabase::families();
    const struct {
        const char* face;
        const char* family;
    } faces[] = {{"HiraginoSans-W6", "Velmoranth Sans JP"},
                 {"HiraginoSans-W4", "Velmoranth Sans JP"},
                 {"PingFangSC-Regular", "Velmoranth Sans"},
                 {"Marker Felt", "Velmoranth Sans JP"}};
    for (const auto& face : faces) {
        const QFont font = vl::Fonts::font(face.face, 14);
        EXPECT_EQ(font.family(), face.family) << face.face;
        EXPECT_TRUE(installed.contains(font.family())) << face.face;
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << face.face;
    }
    EXPECT_GT(vl::Fonts::font("HiraginoSans-W6", 14).weight(), vl::Fonts::font("HiraginoSans-W4", 14).weight());
    vl::Strings::setTableForTesting({});
}

// Every text of the content database, whatever its table or column.
QString contentTexts() {
    QString texts;
    const Database db = openContent();
    for (const QString& table : column("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_TEXT)
                    texts += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            }
        }
        sqlite3_finalize(statement);
    }
    return texts;
}

// The shipped fonts are cut down to the characters the program writes
// (tools/fonts/interface_font.py); a string or a row added since would fall
// back to the full system font, a few milliseconds and megabytes at start.
// Every cut holds them all: the Japanese one draws the Japanese text (and
// English), the Chinese ones the interface.
TEST(ResourceCheck, TheShippedFontsHoldEveryCharacterOfTheStringsAndTheContent) {
    application();
    QString texts = contentTexts();
    ASSERT_FALSE(texts.isEmpty());
    for (const QString language : {"base", "en", "tc"}) {
        QFile strings(vl::Resources::path("strings/" + language, "json"));
        ASSERT_TRUE(strings.open(QIODevice::ReadOnly)) << language.toStdString();
        texts += QString::fromUtf8(strings.readAll());
    }
    for (const char* face : {"VelmoranthSansJP-Regular", "VelmoranthSansJP-Bold", "VelmoranthSans-Regular",
                             "VelmoranthSans-Bold", "VelmoranthSansTC-Regular", "VelmoranthSansTC-Bold"}) {
        const QRawFont font(vl::Resources::path(face, "otf"), 12);
        ASSERT_TRUE(font.isValid()) << face;
        QString lacking;
        for (const uint character : texts.toUcs4()) {
            if (character >= 0x20 && !QChar::isSpace(character) && !font.supportsCharacter(character) &&
                !lacking.contains(QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1)))
                lacking += QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
        }
        EXPECT_TRUE(lacking.isEmpty()) << face << " lacks: " << lacking.toStdString();
    }
}

}  // namespace
