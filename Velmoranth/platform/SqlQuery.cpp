/*
 * Builds the SELECT text for one table and the values for its placeholders. Each of filter(),
 * order() and limit() copies the query and adds one part. sql(), countSql() and values() must
 * agree on placeholder order: the condition's values first, then limit and offset.
 */
#include "SqlQuery.h"

#include "SqlTable.h"

namespace vl {

SqlQuery::SqlQuery(const SqlTable& table) : m_table(table.quoted()) {}

SqlQuery SqlQuery::filter(const SqlCondition& condition) const {
    SqlQuery next = *this;
    // A second filter is joined onto the first with AND, so filtering by x and then by y gives x
    // && y.
    next.m_filter = m_filter ? *m_filter && condition : condition;
    return next;
}

SqlQuery SqlQuery::order(const SqlOrdering& ordering) const {
    SqlQuery next = *this;
    next.m_orderings << ordering;
    return next;
}

SqlQuery SqlQuery::limit(qint64 count, qint64 offset) const {
    SqlQuery next = *this;
    next.m_limit = count;
    next.m_offset = offset;
    return next;
}

QString SqlQuery::sql() const {
    QString text = "SELECT * FROM " + m_table;
    if (m_filter)
        text += " WHERE " + m_filter->sql();
    if (!m_orderings.isEmpty()) {
        QStringList terms;
        for (const SqlOrdering& ordering : m_orderings)
            terms << ordering.sql;
        text += " ORDER BY " + terms.join(", ");
    }
    // Limit and offset are placeholders, not text; values() appends them after the condition's
    // values, in that order.
    if (m_limit)
        text += " LIMIT ? OFFSET ?";
    return text;
}

QString SqlQuery::countSql() const {
    const QString count = "SELECT count(*) AS \"rows\" FROM ";
    // With a limit, the whole query is wrapped so that the limit and offset still apply to the
    // count. Without one, the ordering is left out, since it cannot change the count.
    if (m_limit)
        return count + "(" + sql() + ")";
    return m_filter ? count + m_table + " WHERE " + m_filter->sql() : count + m_table;
}

QList<SqlValue> SqlQuery::values() const {
    QList<SqlValue> values;
    if (m_filter)
        values = m_filter->values();
    if (m_limit)
        values << SqlValue(*m_limit) << SqlValue(m_offset);
    return values;
}

}  // namespace vl
