#pragma once

#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the progress store. Every value reaches SQLite as
// a bound parameter; the statement is finalized when this object goes.
class StoreStatement {
public:
    enum class Step { row, done, error };

    StoreStatement() = default;
    StoreStatement(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement) {}
    StoreStatement(StoreStatement&& other) noexcept;
    StoreStatement& operator=(StoreStatement&& other) noexcept;
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;
    ~StoreStatement();

    bool isValid() const { return m_statement != nullptr; }

    // Parameters are numbered from 1, as in SQLite.
    StoreStatement& bind(int index, qint64 value);
    StoreStatement& bind(int index, double value);
    StoreStatement& bind(int index, const QString& value);
    StoreStatement& bind(int index, const std::optional<qint64>& value);
    StoreStatement& bind(int index, const std::optional<QString>& value);

    Step step();
    // Runs a statement that returns no rows; false on an error.
    bool run();

    // Columns are numbered from 0.
    qint64 intColumn(int column) const;
    double doubleColumn(int column) const;
    std::optional<qint64> optionalIntColumn(int column) const;
    std::optional<QString> optionalTextColumn(int column) const;

    QString errorMessage() const;

private:
    void bindResult(int result);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    bool m_bindFailed = false;
};
