/*
 * && puts each side in parentheses so its own operators stay grouped, and appends the right side's
 * values after the left's, in the placeholders' order.
 */
#include "SqlCondition.h"

namespace vl {

SqlCondition::SqlCondition(QString sql, QList<SqlValue> values) : m_sql(std::move(sql)), m_values(std::move(values)) {}

SqlCondition operator&&(const SqlCondition& left, const SqlCondition& right) {
    return SqlCondition("(" + left.sql() + ") AND (" + right.sql() + ")", left.values() + right.values());
}

}  // namespace vl
