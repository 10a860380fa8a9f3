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
    // What a failure says about the file: it is not a sound database, its
    // disk is full, it cannot be written, or something else went wrong.
    enum class Fault { damage, full, readOnly, other };
    struct Error {
        QString message;
        Fault fault = Fault::other;
    };

    // Opens the file (read-write creates it when absent, and opens it for
    // reading only when it cannot be written); false with lastError() set.
    bool open(const QString& path, Mode mode = Mode::readWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The file was opened, or fell back, to be read only.
    bool isReadOnly() const;

    // Runs SQL text without parameters (schema and pragmas only).
    bool exec(const QString& sql);
    // Puts the file in write-ahead-log mode. Another program switching it at
    // the same moment makes SQLite give up at once rather than wait, so this
    // waits for it as long as any lock is waited for.
    bool useWriteAheadLog();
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
    // The last error; take it before a rollback, which clears it.
    Error lastError() const;
    // What an error number of the system says about the file.
    static Fault faultOfSystemError(int error);

private:
    bool openFile(const QByteArray& name, int flags);

    sqlite3* m_db = nullptr;
    QString m_openError;
    Fault m_openFault = Fault::other;
};
