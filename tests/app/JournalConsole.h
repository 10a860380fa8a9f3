#pragma once

#include "Console.h"

#include <QStringList>

// Keeps every line, with where it went, in the order said; `journal` may be
// shared with other fakes so that the order across them shows.
class JournalConsole : public vl::Console {
public:
    explicit JournalConsole(QStringList* journal = nullptr) : m_journal(journal ? journal : &m_own) {}
    void print(const QString& line) override { m_journal->append("print: " + line); }
    void log(const QString& line) override { m_journal->append("log: " + line); }
    const QStringList& lines() const { return *m_journal; }

private:
    QStringList m_own;
    QStringList* m_journal;
};
