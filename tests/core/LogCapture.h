/*
 * Declares a scoped collector of Qt log message texts for tests to search.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the console lines written while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // Copying is deleted because the installed handler refers to exactly one instance.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& text) const;

private:
    // Matches the QtMessageHandler signature; only the message text is kept, and the type and
    // context are ignored.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
