/*
 * Writes and reads the record of placed widgets in the INI array layout of QSettings, by hand.
 * encode writes three numbered keys per placement under [widgets], then the count. decode walks
 * the lines and keeps only keys of that section. It undoes the QSettings escaping of keys and
 * values and gathers entries by index without relying on the stated count. Each helper applies or
 * undoes one layer of that format: value escaping, key escaping, trailing comments, the @Point and
 * @String markers, and the count.
 */
#include "PlacementsIni.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <limits>

namespace {

const QString group = QStringLiteral("widgets");
const QString sizeKey = QStringLiteral("size");
const QString kindKey = QStringLiteral("kind");
const QString familyKey = QStringLiteral("family");
const QString positionKey = QStringLiteral("position");

bool isHexDigit(char16_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// A text value escaped as QSettings escapes it: backslash escapes, control
// characters in hex, quotes around a value holding a separator or edge blanks,
// and a leading "@" doubled (a single one starts a typed value).
QByteArray escaped(const QString& value) {
    // A leading @ is doubled before escaping: "@x" is written as @@x, which textValue reads back
    // as @x.
    QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QString out;
    bool needsQuotes = false;
    // After a \x escape, a following hex digit would be read as part of that number. So it is
    // escaped too, and since the continue keeps the flag set, so is every hex digit after it: 0x01
    // followed by "ab" becomes \x1\x61\x62, not \x1ab.
    bool escapeNextIfHex = false;
    for (const QChar qch : std::as_const(text)) {
        const char16_t ch = qch.unicode();
        if (escapeNextIfHex && isHexDigit(ch)) {
            out += QStringLiteral("\\x") + QString::number(ch, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        // Separators stay as they are, but they force quotes around the whole value.
        case ';':
        case ',':
        case '=':
            needsQuotes = true;
            out += qch;
            break;
        case '\a': out += QStringLiteral("\\a"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\v': out += QStringLiteral("\\v"); break;
        case '"':
        case '\\':
            out += QLatin1Char('\\');
            out += qch;
            break;
        default:
            // Other control characters and DEL are written as \x with lowercase hex digits and no
            // padding.
            if (ch <= 0x1F || ch == 0x7F) {
                out += QStringLiteral("\\x") + QString::number(ch, 16);
                escapeNextIfHex = true;
            } else {
                out += qch;
            }
        }
    }
    // Quotes also protect leading and trailing spaces, which unescaped() trims from an unquoted
    // value.
    if (needsQuotes || out.startsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char(' ')))
        out = QLatin1Char('"') + out + QLatin1Char('"');
    return out.toUtf8();
}

// The inverse of escaped() for one value, read as QSettings reads it: blanks
// around the value go unless it was quoted, an escape the reader does not
// know is dropped, and a comma outside quotes makes a list, which is no text
// this record holds.
QString unescaped(QByteArrayView raw) {
    // The two strings run in parallel: the escape letter at a position in codes maps to the
    // character at the same position in meant, so \n gives a newline.
    static const QString codes = QStringLiteral("abfnrtv\"?'\\");
    static const QString meant = QStringLiteral("\a\b\f\n\r\t\v\"?'\\");
    const QString text = QString::fromUtf8(raw);
    QString out;
    bool quoted = false;
    bool wasQuoted = false;
    qsizetype keep = 0;  // trailing blanks are trimmed back to here, no further
    qsizetype i = 0;
    // Resetting keep after the skip means the trailing trim can never eat into text already read,
    // such as the inside of a closing quote.
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
        keep = out.size();
    };
    skipBlanks();
    while (i < text.size()) {
        const QChar ch = text[i++];
        if (ch == QLatin1Char('\\')) {
            // A backslash at the very end of the value is dropped.
            if (i >= text.size())
                break;
            const QChar code = text[i++];
            const bool hex = code == QLatin1Char('x');
            if (const qsizetype at = codes.indexOf(code); at >= 0) {
                out += meant[at];
            } else if (hex || (code >= QLatin1Char('0') && code <= QLatin1Char('7'))) {
                const int base = hex ? 16 : 8;
                // Hex digits start after the x; octal digits start at the escape character itself,
                // hence i - 1. Digits are read greedily, so \x41B is one character, 0x41B. \x with
                // no digits adds nothing.
                const qsizetype first = hex ? i : i - 1;
                qsizetype end = first;
                while (end < text.size() &&
                       (base == 16 ? isHexDigit(text[end].unicode()) : text[end] >= QLatin1Char('0') && text[end] <= QLatin1Char('7')))
                    ++end;
                if (end > first)
                    out += QChar(char16_t(text.mid(first, end - first).toUInt(nullptr, base)));
                i = end;
            }
            // Moving keep past an escaped character keeps an escaped trailing blank, written \x20,
            // safe from the trim below.
            keep = out.size();
        } else if (ch == QLatin1Char('"')) {
            quoted = !quoted;
            wasQuoted = true;
            // Blanks after a closing quote are skipped, and keep moves up to the quoted text.
            if (!quoted)
                skipBlanks();
        } else if (ch == QLatin1Char(',') && !quoted) {
            // An unquoted comma means QSettings would read a list, which no field of this record
            // holds, so the value is treated as empty.
            return {};
        } else {
            out += ch;
        }
    }
    // Any quote in the value turns the trailing trim off entirely, even for text typed after the
    // closing quote.
    if (!wasQuoted) {
        while (out.size() > keep && (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('\t'))))
            out.chop(1);
    }
    return out;
}

// A key as QSettings escapes it: "\" stands for the group separator "/",
// "%XX" and "%UXXXX" for other characters.
QString unescapedKey(QByteArrayView raw) {
    const QString text = QString::fromUtf8(raw).trimmed();
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // In a key, a backslash stands for the group separator, so 1\kind reads as 1/kind.
        if (text[i] == QLatin1Char('\\')) {
            out += QLatin1Char('/');
        } else if (text[i] == QLatin1Char('%')) {
            // %U followed by four hex digits is a wide character; a plain % takes two.
            const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('U');
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + 1 + (wide ? 1 : 0);
            bool ok = false;
            const uint code = text.mid(from, digits).toUInt(&ok, 16);
            // The size check rejects a code cut short by the line's end: for a key ending in "%4",
            // mid gives "4", which parses, but too few digits remain, so % and 4 are kept as
            // written.
            if (ok && from + digits <= text.size()) {
                out += QChar(char16_t(code));
                i = from + digits - 1;
            } else {
                out += text[i];
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

// The line's value ends at a ";" outside quotes: the rest is a comment.
QByteArrayView valuePart(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A backslash skips the next character, so an escaped quote or ; neither toggles quoting
        // nor ends the value.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ';' && !quoted)
            return line.first(i);
    }
    return line;
}

QPoint point(const QString& value) {
    static const QRegularExpression written(QStringLiteral("^@Point\\((-?\\d+) (-?\\d+)\\)$"));
    const QRegularExpressionMatch match = written.match(value);
    // Anything not matching the exact @Point(x y) form reads as the origin, (0, 0).
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint();
}

// The array's count. One too large for a number is larger than any record
// holds, and counts for the entries there as any count above them does.
qint64 count(const QString& value) {
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // A parsable negative count becomes 0; "-3" gives 0.
    if (ok)
        return std::max<qint64>(0, number);
    // A run of digits too long for qint64, for example twenty nines, counts as the largest value;
    // any other text counts as 0.
    return digits.match(value.trimmed()).hasMatch() ? std::numeric_limits<qint64>::max() : 0;
}

// QSettings marks a text holding a NUL as "@String(...)" and doubles a
// leading "@".
QString textValue(const QString& value) {
    static const QString marked = QStringLiteral("@String(");
    if (value.startsWith(marked) && value.endsWith(QLatin1Char(')')))
        return value.mid(marked.size(), value.size() - marked.size() - 1);
    // A value that starts with @@ loses one @, undoing the doubling in escaped().
    return value.startsWith(QStringLiteral("@@")) ? value.mid(1) : value;
}

}  // namespace

QByteArray PlacementsIni::encode(const QList<WidgetPlacement>& placements) {
    QByteArray out = "[" + group.toUtf8() + "]\n";
    for (qsizetype i = 0; i < placements.size(); ++i) {
        // Indexes start at 1, so the third placement's keys begin with "3\".
        const QByteArray index = QByteArray::number(i + 1) + "\\";
        const WidgetPlacement& placement = placements[i];
        out += index + familyKey.toUtf8() + "=" + escaped(placement.family) + "\n";
        out += index + kindKey.toUtf8() + "=" + escaped(placement.kind) + "\n";
        out += index + positionKey.toUtf8() + "=@Point(" + QByteArray::number(placement.position.x()) + " " +
               QByteArray::number(placement.position.y()) + ")\n";
    }
    // The count follows the entries; decode reads keys in any order, so its position does not
    // matter.
    out += sizeKey.toUtf8() + "=" + QByteArray::number(placements.size()) + "\n";
    return out;
}

PlacementsIni::Record PlacementsIni::decode(QByteArrayView text) {
    Record record;
    QString section;
    for (const QByteArrayView line : QByteArray::fromRawData(text.data(), text.size()).split('\n')) {
        const QByteArray trimmed = line.trimmed().toByteArray();
        // Lines starting with ; or # are whole-line comments.
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[')) {
            const qsizetype end = trimmed.indexOf(']');
            // A section header without ']' takes the rest of the line as its name.
            section = unescapedKey(QByteArrayView(trimmed).sliced(1, (end < 0 ? trimmed.size() : end) - 1));
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        // Keys outside [widgets], and lines with nothing before the '=', are ignored.
        if (section != group || equals <= 0)
            continue;
        const QStringList key = unescapedKey(QByteArrayView(trimmed).first(equals)).split(QLatin1Char('/'));
        const QString value = unescaped(valuePart(QByteArrayView(trimmed).sliced(equals + 1)));
        // The count is stored as stated, even when it exceeds the entries actually present.
        if (key == QStringList{sizeKey}) {
            record.listed = count(value);
            continue;
        }
        bool numbered = false;
        const qint64 index = key.size() == 2 ? key[0].toLongLong(&numbered) : 0;
        // Only the canonical form of an index is accepted: "01" and "+1" parse to 1 but do not
        // equal "1", so they are skipped, as are 0 and negatives.
        if (!numbered || index < 1 || QString::number(index) != key[0])
            continue;
        // operator[] creates the entry on first sight, so an index that has only an unknown subkey
        // still gives a default placement; a repeated key overwrites the earlier value.
        WidgetPlacement& entry = record.entries[index];
        if (key[1] == kindKey)
            entry.kind = textValue(value);
        else if (key[1] == familyKey)
            entry.family = textValue(value);
        else if (key[1] == positionKey)
            entry.position = point(value);
    }
    return record;
}
