#pragma once

#include <QString>

#include <stdexcept>

namespace vl {

// A failure of the SQL layer; the text carries SQLite's own message.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QString& message);
    QString message() const;
};

}  // namespace vl
