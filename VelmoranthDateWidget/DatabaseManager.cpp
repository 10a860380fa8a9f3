/*
 * Gives the widgets read access to a content database. It offers a connection opened lazily,
 * calendar rows by id, and words read strictly for the whole table or loosely for chosen ids.
 * shared() returns a test override when one is set, else one default instance. allCalenderData
 * keeps its rows until a new override is installed.
 */
#include "DatabaseManager.h"

#include "WidgetFailure.h"

#include <ContentRows.h>
#include <ContentSchema.h>
#include <Resources.h>

#include <limits>

namespace {

DatabaseManager* sharedForTesting = nullptr;
// Filled by the first allCalenderData call that succeeds; reset whenever the shared manager
// changes.
std::optional<QList<CalenderData>> calenderRows;

std::optional<qint64> integer(const std::optional<vl::SqlValue>& value) {
    // Only an integer value counts; text or any other kind gives none.
    if (value && std::holds_alternative<qint64>(*value))
        return std::get<qint64>(*value);
    return std::nullopt;
}

std::optional<int> smallInteger(const std::optional<vl::SqlValue>& value) {
    const std::optional<qint64> number = integer(value);
    // A value outside the int range, for example 2147483648, gives none.
    if (number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max())
        return int(*number);
    return std::nullopt;
}

std::optional<QString> text(const std::optional<vl::SqlValue>& value) {
    if (value && std::holds_alternative<QString>(*value))
        return std::get<QString>(*value);
    return std::nullopt;
}

// A row read loosely: none unless every required value is there with its kind.
std::optional<KanaWord> looseWord(const vl::SqlRow& row) {
    namespace c = ContentSchema::words;
    const auto id = smallInteger(row.value(c::id.name()));
    const auto romaji = text(row.value(c::romaji.name()));
    const auto pronounce = smallInteger(row.value(c::pronounce.name()));
    const auto meaning = text(row.value(c::meaning.name()));
    const auto hasScene = integer(row.value(c::hasScene.name()));
    const auto meaningEN = text(row.value(c::meaningEN.name()));
    const auto meaningTC = text(row.value(c::meaningTC.name()));
    // Optional columns such as kanji or kanaID pass through as none when they are absent or of
    // another kind.
    if (!id || !romaji || !pronounce || !meaning || !hasScene || !meaningEN || !meaningTC)
        return std::nullopt;
    // Any nonzero hasScene, for example 2, reads as true.
    return KanaWord{*id,
                    text(row.value(c::kanji.name())),
                    text(row.value(c::hiragana.name())),
                    text(row.value(c::katakana.name())),
                    *romaji,
                    *pronounce,
                    *meaning,
                    *hasScene != 0,
                    text(row.value(c::significance.name())),
                    text(row.value(c::sceneName.name())),
                    smallInteger(row.value(c::kanaID.name())),
                    *meaningEN,
                    text(row.value(c::significanceEN.name())),
                    *meaningTC,
                    text(row.value(c::significanceTC.name()))};
}

}  // namespace

DatabaseManager::DatabaseManager(QString databasePath) : m_databasePath(std::move(databasePath)) {}

DatabaseManager& DatabaseManager::shared() {
    // An installed override wins; otherwise one instance with an empty path is created on the
    // first call.
    if (sharedForTesting)
        return *sharedForTesting;
    static DatabaseManager manager;
    return manager;
}

void DatabaseManager::setSharedForTesting(DatabaseManager* manager) {
    sharedForTesting = manager;
    // The cache is dropped so that the next read comes from the newly installed manager.
    calenderRows.reset();
}

namespace {

const QString databaseName = QStringLiteral("kana_official");
const QString databaseType = QStringLiteral("db");

}  // namespace

const vl::SqlConnection& DatabaseManager::db() {
    if (!m_db) {
        // An empty configured path falls back to the resource lookup. If that finds nothing too,
        // opening fails with WidgetFailure.
        const QString path = m_databasePath.isEmpty() ? vl::Resources::path(databaseName, databaseType) : m_databasePath;
        if (path.isEmpty())
            throw WidgetFailure(QStringLiteral("read db error"));
        // The connection is kept, so later calls reuse it.
        m_db = vl::SqlConnection::openReadOnly(path);
    }
    return *m_db;
}

QStringList DatabaseManager::possiblePaths() const {
    return m_databasePath.isEmpty() ? vl::Resources::candidates(databaseName, databaseType) : QStringList{m_databasePath};
}

QList<CalenderData> DatabaseManager::loadCalenderData() {
    namespace c = ContentSchema::calender;
    return db().fetch(c::table.order(c::id.ascending()), ContentRows::readCalender);
}

// The identifiers come from a settings file the learner can edit, so they
// are bound as parameters, never written into the statement.
QList<KanaWord> DatabaseManager::loadWords(const QList<int>& ids) {
    namespace c = ContentSchema::words;
    if (ids.isEmpty())
        return db().fetch(c::table.order(c::id.ascending()), ContentRows::readWord);
    QList<KanaWord> words;
    // The ids are widened to qint64 for the IN filter; a repeated id still matches its row once.
    for (const vl::SqlRow& row : db().prepare(c::table.filter(c::id.in(QList<qint64>(ids.begin(), ids.end()))))) {
        if (std::optional<KanaWord> word = looseWord(row))
            words << *word;
    }
    return words;
}

const QList<CalenderData>& allCalenderData() {
    if (!calenderRows)
        calenderRows = DatabaseManager::shared().loadCalenderData();
    return *calenderRows;
}
