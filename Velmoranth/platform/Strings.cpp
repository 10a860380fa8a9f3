/*
 * Looks up localized texts in JSON tables and fills their printf-style placeholders. Tables are
 * read from resources on first use and cached by name. text() tries the current table, then the
 * base table, then the fallback or the key, and warns once for each missing key. table() takes a
 * test override first, then the environment variable, then the system's UI languages. reload()
 * clears the cached tables and the reported keys, both kept as file-level state.
 */
#include "Strings.h"

#include "Resources.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>

#include <utility>

namespace vl {

namespace {

using Table = QHash<QString, QString>;

const QString baseTable = QStringLiteral("base");
const QStringList tableNames{baseTable, QStringLiteral("en"), QStringLiteral("tc")};

QString tableOverride;
QHash<QString, Table> loadedTables;
QSet<QString> reportedMissingKeys;

// Each failure gives an empty table, so that table's keys fall through to base or to the fallback
// instead of stopping the program; values that are not strings are dropped one at a time.
Table readTable(const QString& name) {
    const QString path = Resources::path("strings/" + name, "json");
    if (path.isEmpty()) {
        qWarning().noquote() << "Strings: no table" << name + ".json" << "under" << Resources::roots()
                             << "; its texts fall back";
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Strings: cannot read" << path << "(" + file.errorString() + "); its texts fall back";
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        // Valid JSON that is not an object has no parse error, so it gets its own reason.
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString() : "not a JSON object";
        qWarning().noquote() << "Strings: damaged table" << path << "(" + reason + "); its texts fall back";
        return {};
    }
    Table table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            table.insert(it.key(), it.value().toString());
        else
            qWarning().noquote() << "Strings:" << path << "holds no text for" << it.key() << "; ignored";
    }
    return table;
}

const Table& loadedTable(const QString& name) {
    auto it = loadedTables.find(name);
    // A table that failed to read is cached empty as well, so its file is not read again until
    // reload().
    if (it == loadedTables.end())
        it = loadedTables.insert(name, readTable(name));
    return *it;
}

std::optional<QString> lookUp(const QString& name, const QString& key) {
    const Table& table = loadedTable(name);
    const auto it = table.find(key);
    if (it == table.end())
        return std::nullopt;
    return *it;
}

QString environmentTable() {
    const QString requested = qEnvironmentVariable("VELMORANTH_LANGUAGE");
    // An empty variable means no request. An unknown name is reported once per process and then
    // treated as empty.
    if (requested.isEmpty() || tableNames.contains(requested))
        return requested;
    static bool reported = false;
    if (!std::exchange(reported, true))
        qWarning().noquote() << "Strings: VELMORANTH_LANGUAGE" << requested
                             << "is not one of base, en, tc; following the system";
    return {};
}

}  // namespace

QString Strings::text(const QString& key, const QString& fallback) {
    const QString name = table();
    if (auto found = lookUp(name, key))
        return *found;
    // The base table is not searched twice when it is already the current table.
    if (name != baseTable) {
        if (auto found = lookUp(baseTable, key))
            return *found;
    }
    // Each key is warned about once, across all tables, until reload().
    if (!reportedMissingKeys.contains(key)) {
        reportedMissingKeys.insert(key);
        qWarning().noquote() << "Strings: no text for" << key << "in table" << name;
    }
    return fallback.isEmpty() ? key : fallback;
}

QString Strings::format(const QString& key, const QStringList& arguments) {
    return fill(text(key), arguments);
}

QString Strings::fill(const QString& pattern, const QStringList& arguments) {
    QString result;
    for (const FilledPiece& piece : fillPieces(pattern, arguments))
        result += piece.text;
    return result;
}

// Walks the pattern once, gathering literal text into a piece that is closed whenever an argument
// is placed. Unnumbered placeholders count up from 0 on their own; numbered ones do not move that
// count.
QList<Strings::FilledPiece> Strings::fillPieces(const QString& pattern, const QStringList& arguments) {
    QList<FilledPiece> pieces;
    QString text;
    const auto closeText = [&] {
        if (!text.isEmpty())
            pieces.append({std::exchange(text, QString()), -1});
    };
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A '%' at the very end of the pattern stays literal.
        if (pattern[i] != u'%' || i + 1 >= pattern.size()) {
            text += pattern[i];
            continue;
        }
        if (pattern[i + 1] == u'%') {
            text += u'%';
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        qsizetype number = 0;
        // Only ASCII digits are read, because isDigit also accepts digits of other scripts. In
        // "%2$@", number becomes 2 and j stops on the '$'.
        while (j < pattern.size() && pattern[j].isDigit() && pattern[j].unicode() < 128)
            number = number * 10 + (pattern[j++].unicode() - u'0');
        const bool numbered = number > 0 && j < pattern.size() && pattern[j] == u'$';
        if (numbered)
            ++j;
        else
            j = i + 1;
        // Any run of 'l' letters is skipped, so "%ld" and "%lld" both read as "%d".
        while (j < pattern.size() && pattern[j] == u'l')
            ++j;
        if (j >= pattern.size() || !QStringView(u"@di").contains(pattern[j])) {
            text += pattern[i];
            continue;
        }
        // With "%2$@ %@" and the arguments [a, b], the first placeholder takes index 1 and the
        // second index 0, which gives "b a".
        const qsizetype index = numbered ? number - 1 : next++;
        if (index < arguments.size()) {
            closeText();
            pieces.append({arguments[index], index});
        } else {
            text += pattern.mid(i, j - i + 1);
        }
        // The loop's ++i then resumes after the conversion letter.
        i = j;
    }
    closeText();
    return pieces;
}

QString Strings::table() {
    if (!tableOverride.isEmpty())
        return tableOverride;
    if (const QString requested = environmentTable(); !requested.isEmpty())
        return requested;
    return tableForLanguages(QLocale::system().uiLanguages());
}

QString Strings::tableForLanguages(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty())
        return QStringLiteral("en");
    const QLocale preferred(uiLanguages.first());
    if (preferred.language() != QLocale::Chinese)
        return QStringLiteral("en");
    // The locale fills in the script a region implies: Taiwan, Hong Kong and
    // Macau write traditional characters unless the tag says otherwise.
    return preferred.script() == QLocale::TraditionalHanScript ? QStringLiteral("tc") : baseTable;
}

void Strings::setTableForTesting(const QString& table) {
    tableOverride = table;
}

void Strings::reload() {
    loadedTables.clear();
    reportedMissingKeys.clear();
}

}  // namespace vl
