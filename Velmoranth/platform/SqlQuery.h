#pragma once

#include "SqlCondition.h"
#include "SqlOrdering.h"
#include "SqlValue.h"

#include <QList>
#include <QString>

#include <optional>

namespace vl {

class SqlTable;

// SELECT * over one table, built step by step; every step returns a new query.
// Conditions given to filter() more than once are joined with AND.
class SqlQuery {
public:
    explicit SqlQuery(const SqlTable& table);

    SqlQuery filter(const SqlCondition& condition) const;
    SqlQuery order(const SqlOrdering& ordering) const;
    SqlQuery limit(qint64 count, qint64 offset = 0) const;

    QString sql() const;
    // Counts the rows sql() gives, in a column named "rows"; takes values().
    QString countSql() const;
    // The values for the placeholders of sql(), in order.
    QList<SqlValue> values() const;

private:
    QString m_table;
    std::optional<SqlCondition> m_filter;
    QList<SqlOrdering> m_orderings;
    std::optional<qint64> m_limit;
    qint64 m_offset = 0;
};

}  // namespace vl
