#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A throw-away SQLite file made from SQL text, named like the content
// database so that a resource lookup in directory() finds it.
class FixtureDatabase {
public:
    // The SQL files `fixtureNames` of tests/fixtures in order, then `extraSql`.
    static FixtureDatabase fromFixtures(const QStringList& fixtureNames, const QString& extraSql = {});
    static FixtureDatabase fromSql(const QString& sql);

    static QString fixturePath(const QString& fixtureName);

    QString directory() const { return m_dir->path(); }
    QString path() const { return m_dir->filePath("kana_official.db"); }

private:
    FixtureDatabase();
    void execute(const QString& sql) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};
