#pragma once

#include "StoreStatement.h"

#include <QString>

struct sqlite3;

// The read-write connection to the progress store file.
class StoreConnection {
public:
    StoreConnection() = default;
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;
    ~StoreConnection();

    enum class Mode { readWrite, readOnly };

    // Opens the file (read-write creates it when absent); false with
    // errorMessage() set.
    bool open(const QString& path, Mode mode = Mode::readWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Runs SQL text without parameters (schema and pragmas only).
    bool exec(const QString& sql);
    StoreStatement prepare(const QString& sql);
    // The first column of the first row of a parameterless query.
    std::optional<QString> textOf(const QString& sql);
    std::optional<qint64> intOf(const QString& sql);
    qint64 lastInsertID() const;

    // Write transactions take the write lock at once, so a transaction never
    // fails half-way for want of it.
    bool begin();
    bool commit();
    void rollback();

    QString errorMessage() const;
    // The last error says the file is not a database or is corrupt, as opposed
    // to being busy, unreadable or on a full disk.
    bool lastErrorIsDamage() const;

private:
    sqlite3* m_db = nullptr;
    QString m_openError;
};
