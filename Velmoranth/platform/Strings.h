#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vl {

// The program's string tables: a base table (simplified Chinese) and the
// "en" and "tc" tables, each a flat JSON object of key -> text under the
// resource folder "strings". The table follows the system's UI languages
// unless $VELMORANTH_LANGUAGE ("base", "en" or "tc") says otherwise.
class Strings {
public:
    // The text for `key` in the current table, `fallback` when it lacks it.
    static QString text(const QString& key, const QString& fallback = QString());

    // The text for `key` with its "%@" and "%d" placeholders filled in order.
    static QString format(const QString& key, const QStringList& arguments);
    // Fills the placeholders of a format text: "%@", "%d", "%ld", "%i" take
    // the next argument, "%2$@" a numbered one, "%%" is a percent sign.
    static QString fill(const QString& pattern, const QStringList& arguments);
    // The same, in pieces: the pattern's own text and each argument apart
    // (`argument` its index, -1 for the pattern's text), so that an argument
    // can be drawn differently, as a Japanese word inside a sentence.
    struct FilledPiece {
        QString text;
        qsizetype argument = -1;
    };
    static QList<FilledPiece> fillPieces(const QString& pattern, const QStringList& arguments);

    // "base", "en" or "tc": the table in use.
    static QString table();
    // Chooses the table from a list of UI language tags ("zh-TW", "en-GB", ...).
    static QString tableForLanguages(const QStringList& uiLanguages);
    // Tests and screenshots switch tables; an empty name returns to the system's choice.
    static void setTableForTesting(const QString& table);
    // Forgets the tables read so far; the next lookup reads the files again.
    static void reload();
};

}  // namespace vl
