#pragma once

#include "SqlCondition.h"
#include "SqlIdentifier.h"
#include "SqlOrdering.h"

#include <QList>
#include <QString>

#include <optional>
#include <type_traits>

namespace vl {

namespace detail {
template <typename T>
struct SqlStoredType {
    using type = T;
};
template <typename T>
struct SqlStoredType<std::optional<T>> {
    using type = T;
};
}  // namespace detail

// A typed column. T is what a read gives: qint64 or QString for a column that
// is never NULL, std::optional of them for one that may be.
template <typename T>
class SqlColumn {
public:
    using Value = typename detail::SqlStoredType<T>::type;
    static_assert(std::is_same_v<Value, qint64> || std::is_same_v<Value, QString>,
                  "columns are Int or text, optionally NULL");

    consteval SqlColumn(const char* name) : m_name(name) {}

    const char* name() const { return m_name.name(); }
    QString quoted() const { return '"' + QLatin1String(m_name.name()) + '"'; }

    SqlCondition operator==(const Value& value) const { return SqlCondition(quoted() + " = ?", {SqlValue(value)}); }
    SqlCondition isNotNull() const { return SqlCondition(quoted() + " IS NOT NULL"); }
    SqlCondition in(const QList<Value>& values) const {
        if (values.isEmpty())
            return SqlCondition("0");
        QList<SqlValue> bound(values.begin(), values.end());
        QString marks = "?";
        marks += QString(", ?").repeated(values.size() - 1);
        return SqlCondition(quoted() + " IN (" + marks + ")", std::move(bound));
    }

    SqlOrdering ascending() const { return {quoted() + " ASC"}; }
    SqlOrdering descending() const { return {quoted() + " DESC"}; }

    // The same column, read as one that may be NULL.
    SqlColumn<std::optional<Value>> orNull() const { return SqlColumn<std::optional<Value>>(m_name); }

private:
    template <typename>
    friend class SqlColumn;
    constexpr explicit SqlColumn(SqlIdentifier name) : m_name(name) {}

    SqlIdentifier m_name;
};

using IntColumn = SqlColumn<qint64>;
using TextColumn = SqlColumn<QString>;
using OptionalIntColumn = SqlColumn<std::optional<qint64>>;
using OptionalTextColumn = SqlColumn<std::optional<QString>>;

}  // namespace vl
