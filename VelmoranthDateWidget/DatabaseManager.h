#pragma once

#include <CalenderData.h>
#include <KanaWord.h>
#include <SqlConnection.h>

#include <QList>
#include <QString>

#include <optional>

// The widgets' access to their own copy of the content database, opened
// read-only on first use. Failures throw (WidgetFailure or vl::SqlError).
class DatabaseManager {
public:
    // `databasePath` empty: the resource "kana_official.db" of the widgets'
    // own resource folder, looked up when the database is first opened.
    explicit DatabaseManager(QString databasePath = {});

    static DatabaseManager& shared();
    // Tests hand in their own; null returns to the resource's.
    static void setSharedForTesting(DatabaseManager* manager);

    const vl::SqlConnection& db();
    // Where the database is, or where it will be found once it comes: the
    // path given, or every place the resource is looked up.
    QStringList possiblePaths() const;

    // Every calendar row, by id.
    QList<CalenderData> loadCalenderData();
    // The words whose id is in `ids`, each once, in the order the database
    // gives them; a row lacking a required value, or holding one of another
    // kind, is skipped. No ids: the whole table by id, where such a row is a
    // failure.
    QList<KanaWord> loadWords(const QList<int>& ids);

private:
    QString m_databasePath;
    std::optional<vl::SqlConnection> m_db;
};

// Every calendar row, read from the shared database once and kept.
const QList<CalenderData>& allCalenderData();
