#pragma once

#include "SqlIdentifier.h"
#include "SqlQuery.h"

#include <QString>

namespace vl {

// A table by its compile-time name; the starting point of a query.
class SqlTable {
public:
    consteval SqlTable(const char* name) : m_name(name) {}

    const char* name() const { return m_name.name(); }
    QString quoted() const { return '"' + QLatin1String(m_name.name()) + '"'; }

    SqlQuery all() const { return SqlQuery(*this); }
    SqlQuery filter(const SqlCondition& condition) const { return all().filter(condition); }
    SqlQuery order(const SqlOrdering& ordering) const { return all().order(ordering); }

private:
    SqlIdentifier m_name;
};

}  // namespace vl
