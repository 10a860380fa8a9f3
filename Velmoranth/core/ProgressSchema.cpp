#include "ProgressSchema.h"

#include "StoreConnection.h"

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

bool applySteps(StoreConnection& connection, int from, int to) {
    const QStringList& steps = ProgressSchema::migrations();
    for (int version = from; version < to; ++version) {
        if (!connection.exec(steps.at(version)))
            return false;
    }
    return connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(to));
}

}  // namespace

const QStringList& ProgressSchema::migrations() {
    static const QStringList steps{QString::fromUtf8(tables), QString::fromUtf8(indexes)};
    return steps;
}

int ProgressSchema::currentVersion() {
    return int(migrations().size());
}

ProgressSchema::Outcome ProgressSchema::migrate(StoreConnection& connection, int* fileVersion) {
    const std::optional<qint64> found = connection.intOf(QStringLiteral("PRAGMA user_version"));
    if (!found || *found < 0)
        return Outcome::failed;
    if (fileVersion)
        *fileVersion = int(*found);
    if (*found > currentVersion())
        return Outcome::newerFile;
    if (*found == currentVersion())
        return Outcome::upToDate;
    return migrateTo(connection, currentVersion()) ? Outcome::upgraded : Outcome::failed;
}

bool ProgressSchema::migrateTo(StoreConnection& connection, int version) {
    const std::optional<qint64> found = connection.intOf(QStringLiteral("PRAGMA user_version"));
    if (!found || *found < 0 || *found > version || !connection.begin())
        return false;
    if (applySteps(connection, int(*found), version) && connection.commit())
        return true;
    connection.rollback();
    return false;
}
