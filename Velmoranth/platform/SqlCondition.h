#pragma once

#include "SqlValue.h"

#include <QList>
#include <QString>

namespace vl {

// A WHERE clause fragment and the values bound to its placeholders, in order.
class SqlCondition {
public:
    SqlCondition(QString sql, QList<SqlValue> values = {});

    const QString& sql() const { return m_sql; }
    const QList<SqlValue>& values() const { return m_values; }

private:
    QString m_sql;
    QList<SqlValue> m_values;
};

SqlCondition operator&&(const SqlCondition& left, const SqlCondition& right);

}  // namespace vl
