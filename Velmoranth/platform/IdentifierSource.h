#pragma once

#include <QString>

namespace vl {

// Fresh identities for the values the program makes (questions, picks);
// tests hand in a predictable source so whole lists can be compared.
class IdentifierSource {
public:
    virtual ~IdentifierSource() = default;
    virtual QString next() = 0;

    // Random UUID strings.
    static IdentifierSource& system();
};

// "<prefix>1", "<prefix>2", ...
class SequentialIdentifiers : public IdentifierSource {
public:
    explicit SequentialIdentifiers(QString prefix = QStringLiteral("id")) : m_prefix(std::move(prefix)) {}
    QString next() override { return m_prefix + QString::number(++m_count); }

private:
    QString m_prefix;
    int m_count = 0;
};

}  // namespace vl
