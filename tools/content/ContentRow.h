#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

// One row of a content table, by column name: NULL, an integer or a text.
using ContentValue = std::variant<std::monostate, std::int64_t, std::string>;

class ContentRow {
public:
    void set(const std::string& column, ContentValue value);

    bool isNull(const std::string& column) const;
    std::optional<std::string> text(const std::string& column) const;
    std::optional<std::int64_t> integer(const std::string& column) const;
    // The text of a column, empty when it is NULL or not a text.
    std::string textOr(const std::string& column) const;
    const ContentValue& value(const std::string& column) const;
    // "words id 12" style name of the row for messages.
    std::string label(const std::string& table) const;

private:
    std::map<std::string, ContentValue> m_values;
};
