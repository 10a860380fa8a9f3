/*
 * Sets up and checks the progress store's layout. migrations lists the steps in order, the tables
 * first and then the indexes, and a file's user_version counts how many of them have been applied.
 * stepTo runs the missing steps inside one transaction and reports what it found. readDifference
 * builds the expected layouts in in-memory databases through migrateTo, then compares their
 * tables, indexes and columns with those of a file.
 */
#include "ProgressSchema.h"

#include "StoreConnection.h"

#include <QMap>

#include <limits>
#include <optional>

namespace {

// Dates are milliseconds since 1970 UTC. Numeric attributes read 0 until
// written; KanaStatus.wordID and every text and date may be absent.
const char* const tables = R"(
CREATE TABLE KanaTrain (
    id INTEGER PRIMARY KEY,
    accuracyRate REAL NOT NULL DEFAULT 0,
    count INTEGER NOT NULL DEFAULT 0,
    createdAt INTEGER,
    kanaRow TEXT,
    kanaSection TEXT,
    questionCategory INTEGER NOT NULL DEFAULT 0,
    responseDifferenceFromLastTrain REAL NOT NULL DEFAULT 0,
    responseTime REAL NOT NULL DEFAULT 0,
    sourceKind INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 0,
    targetKind INTEGER NOT NULL DEFAULT 0,
    testType INTEGER NOT NULL DEFAULT 0,
    wordID INTEGER
);
CREATE TABLE KanaStatus (
    id INTEGER PRIMARY KEY,
    createdAt INTEGER,
    cycle INTEGER NOT NULL DEFAULT 0,
    kanaRow TEXT,
    kanaSection TEXT,
    lastLearningDate INTEGER,
    nextLearningDate INTEGER,
    questionCategory INTEGER NOT NULL DEFAULT 0,
    skillLevel INTEGER NOT NULL DEFAULT 0,
    sourceKind INTEGER NOT NULL DEFAULT 0,
    targetKind INTEGER NOT NULL DEFAULT 0,
    wordID INTEGER
);
CREATE TABLE KanaLesson (
    id INTEGER PRIMARY KEY,
    progress REAL NOT NULL DEFAULT 0,
    row TEXT,
    section TEXT
);
)";

// The answer-recording and review queries look records up by kana and
// category and list them newest first.
const char* const indexes = R"(
CREATE INDEX KanaTrainByKana ON KanaTrain (kanaRow, kanaSection, questionCategory, createdAt, id);
CREATE INDEX KanaTrainRightByKana ON KanaTrain (kanaRow, kanaSection, questionCategory, status);
CREATE INDEX KanaStatusByKana ON KanaStatus (kanaRow, kanaSection, questionCategory);
)";

// Step numbers start at 0: going from version 1 to 2 runs only the index step. The new
// user_version is set in the same transaction, so a failure leaves both the layout and the version
// as they were.
bool applySteps(StoreConnection& connection, int from, int to) {
    const QStringList& steps = ProgressSchema::migrations();
    for (int version = from; version < to; ++version) {
        if (!connection.exec(steps.at(version)))
            return false;
    }
    return connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(to));
}

// Brings the file up to `version` in one transaction. The version is read
// under the write lock, so a second program making the store at the same
// moment finds it made instead of making it again.
ProgressSchema::Migration stepTo(StoreConnection& connection, int version) {
    using Outcome = ProgressSchema::Outcome;
    // The outcome starts as failed, so any path below that does not set it reports a failure.
    ProgressSchema::Migration migration;
    if (!connection.begin()) {
        migration.error = connection.lastError();
        return migration;
    }
    const std::optional<qint64> found = connection.intOf(QStringLiteral("PRAGMA user_version"));
    // A negative user_version matches neither branch and ends as failed. For example, version 0
    // with a target of 2 runs both steps and commits.
    if (found && *found >= 0 && *found <= version) {
        migration.fileVersion = int(*found);
        if (*found == version)
            migration.outcome = Outcome::upToDate;
        else if (applySteps(connection, int(*found), version) && connection.commit())
            migration.outcome = Outcome::upgraded;
    } else if (found && *found > version) {
        // Clamped so that a very large user_version still fits in an int.
        migration.fileVersion = int(qMin<qint64>(*found, std::numeric_limits<int>::max()));
        migration.outcome = Outcome::newerFile;
    }
    // The error is read before the rollback, which is the last call made on the connection here.
    if (migration.outcome == Outcome::failed)
        migration.error = connection.lastError();
    // Runs on every path. On the paths that did not commit, it ends the transaction opened by
    // begin.
    connection.rollback();
    return migration;
}

// Name to type ("table", "index") of the layout's objects.
std::optional<QMap<QString, QString>> objectsOf(StoreConnection& connection) {
    // The underscore is escaped because it is a LIKE wildcard; the filter leaves out SQLite's own
    // objects whose names start with sqlite_.
    StoreStatement statement = connection.prepare(
        QStringLiteral("SELECT name, type FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    QMap<QString, QString> objects;
    for (;;) {
        switch (statement.step()) {
        case StoreStatement::Step::row:
            objects.insert(statement.optionalTextColumn(0).value_or(QString()),
                           statement.optionalTextColumn(1).value_or(QString()));
            break;
        case StoreStatement::Step::done: return objects;
        case StoreStatement::Step::error: return std::nullopt;
        }
    }
}

// "name TYPE" of each column of a table.
std::optional<QStringList> columnsOf(StoreConnection& connection, const QString& table) {
    // Types are upper-cased, so a column declared "integer" compares equal to one declared
    // "INTEGER".
    StoreStatement statement = connection.prepare(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?1)"));
    statement.bind(1, table);
    QStringList columns;
    for (;;) {
        switch (statement.step()) {
        case StoreStatement::Step::row:
            // For example "count INTEGER".
            columns << statement.optionalTextColumn(0).value_or(QString()) + QLatin1Char(' ') +
                           statement.optionalTextColumn(1).value_or(QString());
            break;
        case StoreStatement::Step::done: return columns;
        case StoreStatement::Step::error: return std::nullopt;
        }
    }
}

// The layout the first `version` steps make, in a database of its own.
bool makeLayout(StoreConnection& layout, int version) {
    // Every ":memory:" connection is a separate empty database, so the latest and expected layouts
    // never mix.
    return layout.open(QStringLiteral(":memory:")) && ProgressSchema::migrateTo(layout, version);
}

}  // namespace

// Built once. Its order is the version order, so a new step may only be added at the end.
const QStringList& ProgressSchema::migrations() {
    static const QStringList steps{QString::fromUtf8(tables), QString::fromUtf8(indexes)};
    return steps;
}

// Equal to the number of steps, two here.
int ProgressSchema::currentVersion() {
    return int(migrations().size());
}

ProgressSchema::Migration ProgressSchema::migrate(StoreConnection& connection) {
    return stepTo(connection, currentVersion());
}

// Reduces the outcome to success or failure; newerFile counts as failure.
bool ProgressSchema::migrateTo(StoreConnection& connection, int version) {
    const Outcome outcome = stepTo(connection, version).outcome;
    return outcome == Outcome::upToDate || outcome == Outcome::upgraded;
}

bool ProgressSchema::readDifference(StoreConnection& file, int version, QString& difference) {
    difference.clear();
    StoreConnection latest;
    StoreConnection expected;
    if (!makeLayout(latest, currentVersion()) || !makeLayout(expected, version))
        return false;
    const std::optional<QMap<QString, QString>> latestObjects = objectsOf(latest);
    const std::optional<QMap<QString, QString>> expectedObjects = objectsOf(expected);
    const std::optional<QMap<QString, QString>> fileObjects = objectsOf(file);
    if (!latestObjects || !expectedObjects || !fileObjects)
        return false;
    // A name a later step makes must not be taken yet: that step would fail.
    QMap<QString, QString> named = *latestObjects;
    // Names of every object any step makes. Where a name appears in both maps, the entry from
    // expected wins.
    named.insert(*expectedObjects);
    // QMap iterates in name order, so the difference reported is the first one alphabetically.
    for (auto object = named.cbegin(); object != named.cend(); ++object) {
        const bool wanted = expectedObjects->contains(object.key());
        // Held only when the file has the name with the same type; an index where a table belongs
        // counts as missing.
        const bool held = fileObjects->value(object.key()) == object.value();
        if (wanted && !held) {
            difference = QStringLiteral("the %1 %2 is missing").arg(object.value(), object.key());
            return true;
        }
        // A name that only a later step creates must be absent. A version-1 file that already has
        // KanaTrainByKana is reported, because step 2 could not create it. File objects whose
        // names no step uses are ignored.
        if (!wanted && fileObjects->contains(object.key())) {
            difference = QStringLiteral("a %1 %2 of another program is in the way").arg(object.value(), object.key());
            return true;
        }
        // Indexes are checked only by name and type; only tables have their columns compared.
        if (!wanted || object.value() != QLatin1String("table"))
            continue;
        const std::optional<QStringList> wantedColumns = columnsOf(expected, object.key());
        const std::optional<QStringList> heldColumns = columnsOf(file, object.key());
        if (!wantedColumns || !heldColumns)
            return false;
        // Extra columns in the file are allowed. A column counts as missing when the name or the
        // type differs: a file holding "count TEXT" lacks "count INTEGER".
        for (const QString& column : *wantedColumns) {
            if (!heldColumns->contains(column)) {
                difference = QStringLiteral("the table %1 lacks the column %2").arg(object.key(), column);
                return true;
            }
        }
    }
    // Reached with difference still empty: the file holds the expected layout.
    return true;
}
