/*
 * Gives each widget test its own surroundings and puts them back afterwards. The config and state
 * variables point into a temporary home, and the shared database and the English string table are
 * set for testing. content() builds a database from the schema, the full calendar, the words below
 * and any extra SQL. Because the extra SQL runs last, a test can update or delete rows that are
 * already there. storeWordList writes the learner's word list into the group suite file through
 * writeGroupSuite.
 */
#include "WidgetFixture.h"

#include <SettingsSuite.h>
#include <Strings.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Word 1 has every field, word 2 only hiragana, word 3 only katakana, word 4
// no writing but its romaji; words 5 to 12 fill the table.
const char* const words = R"(
INSERT INTO words (id, kanji, hiragana, katakana, romaji, pronounce, meaning, has_scene, significance, scene_name,
                   kana_id, meaning_en, significance_en, meaning_tc, significance_tc) VALUES
    (1, '愛', 'あい', NULL, 'ai', 1, '爱', 0, '常用', NULL, 1, 'love', 'common', '愛', '常用（繁）'),
    (2, NULL, 'いえ', NULL, 'ie', 2, '房子', 1, NULL, 'house', 2, 'house', NULL, '房子', NULL),
    (3, NULL, NULL, 'カメラ', 'kamera', 0, '照相机', 2, NULL, NULL, NULL, 'camera', NULL, '照相機', NULL),
    (4, NULL, NULL, NULL, 'nanika', 0, '某物', 0, NULL, NULL, NULL, 'something', NULL, '某物', NULL);
WITH RECURSIVE filler(n) AS (SELECT 5 UNION ALL SELECT n + 1 FROM filler WHERE n < 12)
INSERT INTO words (id, hiragana, romaji, pronounce, meaning, has_scene, meaning_en, meaning_tc)
SELECT n, 'ことば' || n, 'kotoba' || n, 0, '词' || n, 0, 'word ' || n, '詞' || n FROM filler;
)";

}  // namespace

// The previous values are kept so the destructor can restore them for later tests.
WidgetFixture::WidgetFixture() : m_configHome(qgetenv("XDG_CONFIG_HOME")), m_stateHome(qgetenv("XDG_STATE_HOME")) {
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_STATE_HOME", home.filePath("state").toLocal8Bit());
    // The members home, fixture and database are built before this body runs, so the pointer
    // refers to a live manager.
    DatabaseManager::setSharedForTesting(&database);
    vl::Strings::setTableForTesting("en");
}

// Restores in reverse order, and clears the shared pointer before the database member is destroyed
// after this body.
WidgetFixture::~WidgetFixture() {
    vl::Strings::setTableForTesting(QString());
    DatabaseManager::setSharedForTesting(nullptr);
    qputenv("XDG_CONFIG_HOME", m_configHome);
    qputenv("XDG_STATE_HOME", m_stateHome);
}

FixtureDatabase WidgetFixture::content(const QString& extraSql) {
    // extraSql follows the words, so statements such as "DELETE FROM calender ..." act on fully
    // inserted content.
    return FixtureDatabase::fromFixtures({"content_schema.sql", "calender_full.sql"}, words + extraSql);
}

void WidgetFixture::writeGroupSuite(const QByteArray& json) {
    const QString path = vl::SettingsSuite::suitePath(vl::SettingsSuite::sharedGroupSuiteName());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old suite as it was.
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    ASSERT_TRUE(file.commit());
}

void WidgetFixture::storeWordList(const QList<int>& ids) {
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    // For example, {1, 2} gives {"UserLearningWords": [1, 2]}, and an empty list gives an empty
    // array.
    writeGroupSuite("{\"UserLearningWords\": [" + numbers.join(", ").toUtf8() + "]}");
}

QDateTime WidgetFixture::local(int year, int month, int day, int hour, int minute) {
    // Local time, so the instant depends on the time zone of the machine running the tests.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}
