/*
 * Reads the read-only content database into kana, history, number, word and calendar records, and
 * lays the kana out as the chart grid. The constructor loads the kana and calendar tables once and
 * splits the kana by type. Every later fetch builds a query and passes it to fetch(), which runs
 * it through readOrStop(); that opens the connection lazily via db() and turns any SqlError into
 * vl::fatal. Word counts per kind are cached so random word batches stay inside the table.
 * shared() returns one process-wide reader unless a test has installed its own.
 */
#include "KanaBrain.h"

#include "ContentRows.h"
#include "ContentSchema.h"
#include "Fatal.h"
#include "Resources.h"
#include "SqlError.h"

#include <algorithm>

namespace {

using ContentRows::readCalender;
using ContentRows::readWord;
using ContentRows::toInt;

// When non-null, shared() returns this instead of the resource-backed reader.
KanaBrain* sharedForTesting = nullptr;

// Fields are filled by position, so this order must follow KanaData's member order; only the id is
// converted to a number.
KanaData readKana(const vl::SqlRow& row) {
    namespace c = ContentSchema::kana;
    return {toInt(row[c::id], c::id.name()), row[c::romaji],   row[c::hiragana],
            row[c::katakana],               row[c::hiraganaOrigin], row[c::katakanaOrigin],
            row[c::row],                    row[c::section],  row[c::type],
            row[c::alterRomaji]};
}

// Positional like readKana, so the column order here must follow HistoryData's member order.
HistoryData readHistory(const vl::SqlRow& row) {
    namespace c = ContentSchema::history;
    return {toInt(row[c::id], c::id.name()),
            row[c::name],
            row[c::icon],
            row[c::shortDesc],
            row[c::historyTime],
            row[c::htmlName],
            row[c::shortDescEN],
            row[c::historyTimeEN],
            row[c::nameEN],
            row[c::nameTC],
            row[c::shortDescTC],
            row[c::historyTimeTC]};
}

// Both the id and the number go through toInt; hiragana and romaji stay text.
NumberData readNumber(const vl::SqlRow& row) {
    namespace c = ContentSchema::number;
    return {toInt(row[c::id], c::id.name()), toInt(row[c::number], c::number.name()), row[c::hiragana],
            row[c::romaji]};
}

// Inserts a blank cell at each position in turn, each counted in the list as
// it stands after the insertions before it. A position past the end appends,
// so content whose "ya" or "wa" ends the line still draws.
void insertBlankCells(QList<KanaData>& kanas, qsizetype anchor, std::initializer_list<int> offsets) {
    // Tracing wa at index 40 with offsets {1, 2, 3}: inserts land at 41, 42 and 43, so three
    // blanks follow wa, ahead of the kana that came after it.
    for (const int offset : offsets)
        kanas.insert(std::min(anchor + offset, kanas.size()), KanaData::blankCell());
}

// Linear search; -1 when no kana has that romaji, which tells the caller to skip that padding.
qsizetype firstWithRomaji(const QList<KanaData>& kanas, const QString& romaji) {
    for (qsizetype i = 0; i < kanas.size(); ++i) {
        if (kanas[i].romaji == romaji)
            return i;
    }
    return -1;
}

// A kana whose type is none of the three lands in no list.
KanaDataByType splitByType(const QList<KanaData>& kanas) {
    KanaDataByType byType;
    for (const KanaData& kana : kanas) {
        if (kana.type == "kana")
            byType.origin << kana;
        else if (kana.type == "diacritic")
            byType.diacritic << kana;
        else if (kana.type == "digraph")
            byType.digraph << kana;
    }
    return byType;
}

}  // namespace

// The kana list must be loaded before splitByType reads it; the first load opens the connection
// through db().
KanaBrain::KanaBrain(QString databasePath, vl::RandomSource& random, vl::Console& console)
    : m_databasePath(std::move(databasePath)), m_random(random) {
    console.print("init Brain");
    m_allKanaData = fetchAllKanaData();
    m_calenderData = fetchCalenderData();
    m_natureDataByType = splitByType(m_allKanaData);
}

// A test reader set at call time wins; the static reader is built only on the first call made
// without one.
KanaBrain& KanaBrain::shared() {
    if (sharedForTesting)
        return *sharedForTesting;
    static KanaBrain brain(vl::Resources::path("kana_official", "db"));
    return brain;
}

void KanaBrain::setSharedForTesting(KanaBrain* brain) {
    sharedForTesting = brain;
}

// An empty path and a failed open both go to vl::fatal.
vl::SqlConnection KanaBrain::openDatabase() const {
    if (m_databasePath.isEmpty())
        vl::fatal("read db error");
    try {
        return vl::SqlConnection::openReadOnly(m_databasePath);
    } catch (const vl::SqlError& error) {
        vl::fatal(error.message());
    }
}

// The connection is kept in m_db, so later reads reuse it.
const vl::SqlConnection& KanaBrain::db() {
    if (!m_db)
        m_db = openDatabase();
    return *m_db;
}

// Runs `read` on the lazily opened connection; an SqlError thrown by it is handed to vl::fatal
// with its message.
template <typename Read>
auto KanaBrain::readOrStop(Read read) {
    try {
        return read(db());
    } catch (const vl::SqlError& error) {
        vl::fatal(error.message());
    }
}

// Each result row is shaped by `convert`; the return type follows whatever connection.fetch gives
// for that converter.
template <typename Convert>
auto KanaBrain::fetch(const vl::SqlQuery& query, Convert convert) {
    return readOrStop([&](const vl::SqlConnection& connection) { return connection.fetch(query, convert); });
}

QList<KanaData> KanaBrain::fetchAllKanaData() {
    namespace c = ContentSchema::kana;
    return fetch(c::table.order(c::id.ascending()), readKana);
}

QList<HistoryData> KanaBrain::fetchHistoryData() {
    namespace c = ContentSchema::history;
    return fetch(c::table.order(c::id.ascending()), readHistory);
}

QList<KanaWord> KanaBrain::fetchWords(int kanaID, bool random, LangKind kind) {
    namespace c = ContentSchema::words;
    // Only rows with a value in the kind's column, in id order, the same rows wordCount counts, so
    // the skip pages through exactly those.
    const vl::SqlQuery inKind = c::table.filter(kind.column().isNotNull()).order(c::id.ascending());
    if (!random)
        return fetch(inKind.filter(c::kanaID == kanaID), readWord);
    // The batch lies within the words that exist in `kind`, so it holds ten
    // whenever there are ten, however small the table.
    const qint64 skipRange = std::clamp<qint64>(wordCount(kind) - randomWordCount + 1, 1, randomWordSkipRange);
    const auto skip = qint64(m_random.below(quint64(skipRange)));
    return fetch(inKind.limit(randomWordCount, skip), readWord);
}

// The file never changes while the program runs, so each count is taken once.
qint64 KanaBrain::wordCount(LangKind kind) {
    // Keyed by the kind's raw value; the count uses the same not-null filter as fetchWords.
    if (!m_wordCounts.contains(kind.rawValue())) {
        const vl::SqlQuery inKind = ContentSchema::words::table.filter(kind.column().isNotNull());
        m_wordCounts.insert(kind.rawValue(),
                            readOrStop([&](const vl::SqlConnection& connection) { return connection.count(inKind); }));
    }
    return m_wordCounts.value(kind.rawValue());
}

QList<KanaWord> KanaBrain::fetchAllWords(const QList<int>& ids) {
    namespace c = ContentSchema::words;
    // Returns early so no query with an empty id set is built.
    if (ids.isEmpty())
        return {};
    // Ids are widened to qint64 for the column's in(); a duplicated id still matches its row once.
    return fetch(c::table.filter(c::id.in(QList<qint64>(ids.begin(), ids.end()))).order(c::id.ascending()), readWord);
}

QList<NumberData> KanaBrain::fetchNumberData() {
    namespace c = ContentSchema::number;
    return fetch(c::table.order(c::id.ascending()), readNumber);
}

QList<CalenderData> KanaBrain::fetchCalenderData() {
    namespace c = ContentSchema::calender;
    return fetch(c::table.order(c::id.ascending()), readCalender);
}

// Pads a copy, so natureDataByType() keeps the unpadded split.
KanaDataByType KanaBrain::kanaUIDataByType() const {
    KanaDataByType grid = m_natureDataByType;
    // With the kana after ya at ya+1 and ya+2, offsets {1, 3} give ya, blank, kana, blank, kana.
    if (const qsizetype ya = firstWithRomaji(grid.origin, "ya"); ya >= 0)
        insertBlankCells(grid.origin, ya, {1, 3});
    if (const qsizetype wa = firstWithRomaji(grid.origin, "wa"); wa >= 0)
        insertBlankCells(grid.origin, wa, {1, 2, 3});
    return grid;
}
