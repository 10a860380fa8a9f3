#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <optional>

namespace vl {

// Reads JSON text into Qt values: objects as QVariantMap, arrays as
// QVariantList, integers as qlonglong (or double beyond its range), other
// numbers as double, null as an invalid QVariant. The text is read in one
// pass without recursion, so however deep or long it is, nothing overflows
// the stack; text nested deeper than `deepestNesting` levels, a number out of
// range or any other fault gives none, and `problem` says why.
class JsonVariantReader {
public:
    static std::optional<QVariant> read(QByteArrayView text, int deepestNesting, QString* problem);
};

}  // namespace vl
