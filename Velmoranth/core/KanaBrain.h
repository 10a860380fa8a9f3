#pragma once

#include "CalenderData.h"
#include "Console.h"
#include "HistoryData.h"
#include "KanaData.h"
#include "KanaDataByType.h"
#include "KanaWord.h"
#include "LangKind.h"
#include "NumberData.h"
#include "RandomSource.h"
#include "SqlConnection.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The reader of the read-only content database. Made once per process
// (shared()); creation loads the kana and calendar tables, every other fetch
// queries the file again. The content database is part of the program, so any
// failure to read it stops the program.
class KanaBrain {
public:
    // `databasePath` empty means the resource is missing.
    explicit KanaBrain(QString databasePath, vl::RandomSource& random = vl::RandomSource::system(),
                       vl::Console& console = vl::Console::standard());
    virtual ~KanaBrain() = default;
    KanaBrain(const KanaBrain&) = delete;
    KanaBrain& operator=(const KanaBrain&) = delete;

    // The reader over the resource "kana_official.db", made on first use.
    static KanaBrain& shared();
    // Tests hand in their own reader; null returns to the resource's.
    static void setSharedForTesting(KanaBrain* brain);

    // The connection, opened on first use.
    const vl::SqlConnection& db();

    // The kana chart as the chart screens lay it out, five cells to a line:
    // blank cells pad the "ya" and "wa" lines. Rebuilt at every call.
    KanaDataByType kanaUIDataByType() const;
    const KanaDataByType& natureDataByType() const { return m_natureDataByType; }
    const QList<KanaData>& allKanaData() const { return m_allKanaData; }
    const QList<CalenderData>& calenderData() const { return m_calenderData; }

    virtual QList<KanaData> fetchAllKanaData();
    virtual QList<HistoryData> fetchHistoryData();
    // With `random`, at most ten words from a random place of the table;
    // otherwise every word of the kana `kanaID`. Only words written in `kind`.
    virtual QList<KanaWord> fetchWords(int kanaID, bool random, LangKind kind);
    // The words whose id is in `ids`, each once, ascending by id.
    virtual QList<KanaWord> fetchAllWords(const QList<int>& ids);
    virtual QList<NumberData> fetchNumberData();
    virtual QList<CalenderData> fetchCalenderData();

    // At most how many matching words a random word fetch skips.
    static constexpr int randomWordSkipRange = 70;
    static constexpr int randomWordCount = 10;

private:
    vl::SqlConnection openDatabase() const;
    template <typename Read>
    auto readOrStop(Read read);
    template <typename Convert>
    auto fetch(const vl::SqlQuery& query, Convert convert);
    // How many words exist in `kind`.
    qint64 wordCount(LangKind kind);

    QString m_databasePath;
    vl::RandomSource& m_random;
    std::optional<vl::SqlConnection> m_db;
    KanaDataByType m_natureDataByType;
    QList<KanaData> m_allKanaData;
    QList<CalenderData> m_calenderData;
    QHash<int, qint64> m_wordCounts;
};
