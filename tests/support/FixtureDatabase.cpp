/*
 * Builds a throw-away SQLite file in its own temporary folder from SQL text. The fixture files are
 * read in the order given and joined with newlines, any extra SQL is appended, and the whole text
 * runs in one sqlite3_exec call. An unreadable fixture, a folder that cannot be made or failing
 * SQL throws std::runtime_error.
 */
#include "FixtureDatabase.h"

#include <QFile>

#include <sqlite3.h>
#include <stdexcept>

// The folder is held through a unique_ptr, so the factories can return the database by value while
// the folder stays with the returned object.
FixtureDatabase::FixtureDatabase() : m_dir(std::make_unique<QTemporaryDir>()) {
    if (!m_dir->isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

QString FixtureDatabase::fixturePath(const QString& fixtureName) {
    // The environment variable, when set, takes the place of the build-time fixtures folder.
    const QString root = qEnvironmentVariable("VELMORANTH_FIXTURES", VELMORANTH_FIXTURES_DIR);
    return root + "/" + fixtureName;
}

FixtureDatabase FixtureDatabase::fromFixtures(const QStringList& fixtureNames, const QString& extraSql) {
    QString sql;
    for (const QString& name : fixtureNames) {
        QFile file(fixturePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read fixture " + file.fileName().toStdString());
        // The added newline keeps the last statement of one file apart from the first statement of
        // the next.
        sql += QString::fromUtf8(file.readAll()) + "\n";
    }
    FixtureDatabase database;
    database.execute(sql + extraSql);
    return database;
}

FixtureDatabase FixtureDatabase::fromSql(const QString& sql) {
    FixtureDatabase database;
    database.execute(sql);
    return database;
}

void FixtureDatabase::execute(const QString& sql) const {
    sqlite3* db = nullptr;
    // Each call opens and closes its own connection on the file in the temporary folder.
    sqlite3_open(path().toUtf8().constData(), &db);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases SQLite's buffer.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK)
        throw std::runtime_error("fixture SQL failed: " + message);
}
