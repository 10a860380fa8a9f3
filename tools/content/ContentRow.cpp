/*
 * Holds one row as a map from column name to ContentValue. The set method overwrites any earlier
 * value for the column, and every accessor goes through value, so a column that was never set
 * reads the same as SQL NULL. The typed getters return nothing when the stored alternative
 * differs, for example integer on a text column.
 */
#include "ContentRow.h"

void ContentRow::set(const std::string& column, ContentValue value) {
    m_values[column] = std::move(value);
}

const ContentValue& ContentRow::value(const std::string& column) const {
    // A missing column is answered with a shared static NULL, so value can always return a
    // reference.
    static const ContentValue null;
    auto found = m_values.find(column);
    return found == m_values.end() ? null : found->second;
}

bool ContentRow::isNull(const std::string& column) const {
    return std::holds_alternative<std::monostate>(value(column));
}

std::optional<std::string> ContentRow::text(const std::string& column) const {
    if (const auto* found = std::get_if<std::string>(&value(column)))
        return *found;
    return std::nullopt;
}

std::optional<std::int64_t> ContentRow::integer(const std::string& column) const {
    if (const auto* found = std::get_if<std::int64_t>(&value(column)))
        return *found;
    return std::nullopt;
}

std::string ContentRow::textOr(const std::string& column) const {
    return text(column).value_or(std::string());
}

std::string ContentRow::label(const std::string& table) const {
    const auto id = integer("id");
    // Gives, for example, "words id 12", or "words id ?" when id is absent or not an integer.
    return table + " id " + (id ? std::to_string(*id) : std::string("?"));
}
