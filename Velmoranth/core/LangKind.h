#pragma once

#include "SqlColumn.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// A writing or language in which a question shows its prompt or expects its
// answer. Raw values are stored in the progress store: keep them.
class LangKind {
public:
    enum Value { romaji = 0, hiragana = 1, chinese = 2, katakana = 3, pinyin = 4, source = 5, english = 6, phonetic_symbol = 7 };

    constexpr LangKind(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static constexpr std::optional<LangKind> fromRawValue(int rawValue) {
        if (rawValue < romaji || rawValue > phonetic_symbol)
            return std::nullopt;
        return LangKind(static_cast<Value>(rawValue));
    }
    constexpr int rawValue() const { return m_value; }

    // The kind's name in the interface language.
    QString title() const;
    // The column of the words table holding a word in this kind.
    vl::OptionalTextColumn column() const;

private:
    Value m_value;
};

inline size_t qHash(LangKind kind, size_t seed = 0) {
    return ::qHash(kind.rawValue(), seed);
}

template <>
struct std::hash<LangKind> {
    size_t operator()(LangKind kind) const { return std::hash<int>()(kind.rawValue()); }
};
