/*
 * Spells a decimal number out in Japanese as kanji, hiragana or romaji. The integer digits are
 * read in groups of up to four, with 万 and 億 placed between groups, and the decimals are read one
 * digit at a time. Every reading comes from one table indexed by Key; the readers append entries
 * to a Parts list, which joins them at the end. convert stores the writing in m_type, and the
 * public group methods use it, returning an empty string while it holds none.
 */
#include "JapaneseNumberConverter.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QVarLengthArray>

#include <array>
#include <cmath>

namespace {

// Each conversion names its number on the debug console; off unless
// QT_LOGGING_RULES turns "velmoranth.numbers.debug" on.
Q_LOGGING_CATEGORY(numberReading, "velmoranth.numbers", QtInfoMsg)

enum Key { dot = 10, ten, hundred, thousand, man, oku, k300, k600, k800, k3000, k8000, keyCount };

// One table row: the key text that readings() maps from, followed by the three writings.
struct Reading {
    QStringView key;
    QStringView kanji;
    QStringView hiragana;
    QStringView romaji;
};

// Indexed by Key; digits come first so that a digit's value is its key.
constexpr std::array<Reading, keyCount> readingTable{{
    {u"0", u"零", u"ゼロ", u"zero"},
    {u"1", u"一", u"いち", u"ichi"},
    {u"2", u"二", u"に", u"ni"},
    {u"3", u"三", u"さん", u"san"},
    {u"4", u"四", u"よん", u"yon"},
    {u"5", u"五", u"ご", u"go"},
    {u"6", u"六", u"ろく", u"roku"},
    {u"7", u"七", u"なな", u"nana"},
    {u"8", u"八", u"はち", u"hachi"},
    {u"9", u"九", u"きゅう", u"kyuu"},
    {u".", u"点", u"てん", u"ten"},
    {u"10", u"十", u"じゅう", u"jyuu"},
    {u"100", u"百", u"ひゃく", u"hyaku"},
    {u"1000", u"千", u"せん", u"sen"},
    {u"10000", u"万", u"まん", u"man"},
    {u"100000000", u"億", u"おく", u"oku"},
    {u"300", u"三百", u"さんびゃく", u"sanbyaku"},
    {u"600", u"六百", u"ろっぴゃく", u"roppyaku"},
    {u"800", u"八百", u"はっぴゃく", u"happyaku"},
    {u"3000", u"三千", u"さんぜん", u"sanzen"},
    {u"8000", u"八千", u"はっせん", u"hassen"},
}};

// key must lie within 0 to keyCount - 1, since the array index is not checked.
QStringView reading(int key, ConvertType type) {
    const Reading& row = readingTable[std::size_t(key)];
    switch (type) {
    case ConvertType::kanji:
        return row.kanji;
    case ConvertType::hiragana:
        return row.hiragana;
    case ConvertType::romaji:
        return row.romaji;
    }
    return {};
}

// An empty view counts as plain digits, which convert relies on when a number has no point or
// nothing after it.
bool isPlainDigits(QStringView text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Meaningful only for '0' to '9'; callers check with isPlainDigits first.
int digit(QChar c) {
    return c.unicode() - u'0';
}

// The readings of one conversion, in order. An all-zero group adds nothing,
// so no empty part (and no stray blank) ever appears.
class Parts {
public:
    explicit Parts(ConvertType type) : m_type(type) {}

    // The views point into the static readingTable, so they stay valid until the parts are joined.
    void add(int key) { m_parts.append(reading(key, m_type)); }
    void addDigit(QChar c) { add(digit(c)); }

    QString joined(QStringView separator) const {
        // Sizes the result so it allocates once; with no parts the separator count is zero, not
        // -1.
        qsizetype length = separator.size() * (m_parts.size() > 0 ? m_parts.size() - 1 : 0);
        for (QStringView part : m_parts)
            length += part.size();
        QString result;
        result.reserve(length);
        for (qsizetype i = 0; i < m_parts.size(); ++i) {
            if (i > 0)
                result.append(separator);
            result.append(m_parts[i]);
        }
        return result;
    }

private:
    ConvertType m_type;
    // Up to 48 parts stay inline; more of them, as from long decimals, move to the heap.
    QVarLengthArray<QStringView, 48> m_parts;
};

// Reads two digits. A leading 0 reads only the ones digit, a leading 1 reads as ten alone, and any
// other lead reads as the digit then ten; a 0 in the ones place adds nothing. Examples: 07 → 七, 10
// → 十, 42 → 四十二.
void readTens(Parts& parts, QStringView d) {
    if (d[0] == u'0') {
        parts.addDigit(d[1]);
    } else if (d[0] == u'1') {
        parts.add(ten);
        if (d[1] != u'0')
            parts.addDigit(d[1]);
    } else {
        parts.addDigit(d[0]);
        parts.add(ten);
        if (d[1] != u'0')
            parts.addDigit(d[1]);
    }
}

// A group's leading digit with its unit: some digits have a reading of
// their own for both (1 drops its digit; 300, 600, 800, 3000, 8000 change sound).
using LeadingReadings = std::array<int, 10>;
constexpr int none = -1;
// Indexed by digit: hundreds led by 1, 3, 6 or 8 have a key of their own, for example 6 → k600
// (六百, ろっぴゃく).
constexpr LeadingReadings hundredsLeading{none, hundred, none, k300, none, none, k600, none, k800, none};
// Thousands have keys of their own only for 1, 3 and 8, so 6000 reads as 六 then 千.
constexpr LeadingReadings thousandsLeading{none, thousand, none, k3000, none, none, none, none, k8000, none};

// Example: 500 adds 五 then 百, while 300 adds the single entry 三百.
void readLeading(Parts& parts, QChar lead, int unit, const LeadingReadings& own) {
    if (const int key = own[std::size_t(digit(lead))]; key != none) {
        parts.add(key);
    } else {
        parts.addDigit(lead);
        parts.add(unit);
    }
}

// After the hundreds, 00 adds nothing, 0x adds only x, and otherwise the last two digits read as
// tens: 305 → 三百五, 640 → 六百四十.
void readHundreds(Parts& parts, QStringView d) {
    readLeading(parts, d[0], hundred, hundredsLeading);
    if (d[1] == u'0' && d[2] == u'0')
        return;
    if (d[1] == u'0')
        parts.addDigit(d[2]);
    else
        readTens(parts, d.mid(1));
}

// A leading 0 marks an inner group of a larger number and reads as nothing.
void readThousands(Parts& parts, QStringView d) {
    if (d[0] != u'0')
        readLeading(parts, d[0], thousand, thousandsLeading);
    // When the rest is all zero nothing more is read, so 0000 reads as nothing and 5000 as 五千
    // alone.
    if (d.mid(1) == u"000")
        return;
    // A 0 in the hundreds place hands the last two digits to readTens: 2045 → 二千四十五, 0010 → 十.
    if (d[1] == u'0')
        readTens(parts, d.mid(2));
    else
        readHundreds(parts, d.mid(1));
}

// One to four digits without leading zeros.
void readSmall(Parts& parts, QStringView d) {
    // Dispatches on digit count; the callers pass 1 to 4 digits.
    switch (d.size()) {
    case 1:
        parts.addDigit(d[0]);
        break;
    case 2:
        readTens(parts, d);
        break;
    case 3:
        readHundreds(parts, d);
        break;
    default:
        readThousands(parts, d);
    }
}

// Returns false for fewer than 5 or more than 9 digits. The low four digits always follow 万. With
// nine digits, the first digit takes 億 and the middle four take 万 only when they are not all zero.
// Example: 120000305 → 一 億 二 千 万 三百 五.
bool readLarge(Parts& parts, QStringView d) {
    const qsizetype n = d.size();
    if (n < 5 || n > 9)
        return false;
    const QStringView low = d.last(4);
    if (n == 9) {
        const QStringView middle = d.sliced(1, 4);
        parts.addDigit(d[0]);
        parts.add(oku);
        readThousands(parts, middle);
        if (middle != u"0000")
            parts.add(man);
        readThousands(parts, low);
        return true;
    }
    // With five to eight digits, the part above the low four has at most four digits and no
    // leading zero, so readSmall can read it: 35000 → 三 万 五千.
    readSmall(parts, d.first(n - 4));
    parts.add(man);
    readThousands(parts, low);
    return true;
}

// readLarge's result is ignored; convert has already refused ten or more digits, so it always
// succeeds here.
void readInteger(Parts& parts, QStringView d) {
    if (d.size() <= 4)
        readSmall(parts, d);
    else
        readLarge(parts, d);
}

// Each decimal digit is read on its own, zeros included: 0.05 → 零点零五.
void readDecimals(Parts& parts, QStringView d) {
    for (QChar c : d)
        parts.addDigit(c);
}

using GroupReader = void (*)(Parts&, QStringView);

// Returns an empty string when no writing is set, when size is not negative and the digit count
// differs from it, or when any character is not a digit; a size of -1 skips the count check. The
// parts are always joined with a space, whatever the writing.
QString readGroup(std::optional<ConvertType> type, QStringView digits, qsizetype size, GroupReader read) {
    if (!type || (size >= 0 && digits.size() != size) || !isPlainDigits(digits))
        return {};
    Parts parts(*type);
    read(parts, digits);
    return parts.joined(u" ");
}

}  // namespace

std::optional<QString> JapaneseNumberConverter::convert(const QString& number, ConvertType type) {
    // Stored first, so the group methods use this writing even when the conversion below fails.
    m_type = type;
    const qsizetype point = number.indexOf(u'.');
    QStringView integer = point < 0 ? QStringView(number) : QStringView(number).first(point);
    QStringView decimals = point < 0 ? QStringView() : QStringView(number).sliced(point + 1);
    // A lone point, a sign, a second point or any other character gives none; "5." and ".5" are
    // both accepted.
    if (!isPlainDigits(integer) || !isPlainDigits(decimals) || (integer.isEmpty() && decimals.isEmpty()))
        return std::nullopt;
    // Leading zeros are stripped down to one digit, so 007 reads as 7 and 000 as 0; an empty
    // integer part becomes 0.
    while (integer.size() > 1 && integer[0] == u'0')
        integer = integer.sliced(1);
    if (integer.isEmpty())
        integer = u"0";
    // Trailing decimal zeros are dropped, so 2.50 reads as 2.5 and 3.00 as 3 with no point.
    while (!decimals.isEmpty() && decimals.back() == u'0')
        decimals.chop(1);
    // Checked after stripping, so padded input is judged by its real length; the largest accepted
    // integer is 999999999.
    if (integer.size() >= 10)
        return std::nullopt;
    qCDebug(numberReading) << (decimals.isEmpty() ? integer.toString() : integer.toString() + u'.' + decimals.toString());

    Parts parts(type);
    readInteger(parts, integer);
    if (!decimals.isEmpty()) {
        parts.add(dot);
        readDecimals(parts, decimals);
    }
    // Kanji and hiragana are joined with no separator and romaji with spaces: 21 → 二十一, にじゅういち, ni
    // jyuu ichi.
    return parts.joined(type == ConvertType::romaji ? u" " : u"");
}

std::optional<QString> JapaneseNumberConverter::convert(double number, ConvertType type) {
    // The negated comparison also catches NaN, and negative numbers are refused; m_type is still
    // set, as in the string form.
    if (!(number >= 0.0) || !std::isfinite(number)) {
        m_type = type;
        return std::nullopt;
    }
    // Whole numbers are written without a decimal point, and nothing is
    // ever written in exponent form.
    if (number < 1e15 && number == double(qint64(number)))
        return convert(QString::number(qint64(number)), type);
    // Uses the shortest fixed-point text that reads back as the same double, so 0.1 becomes "0.1".
    // Whole values of 1e15 and above also come here and are refused for their length.
    return convert(QString::number(number, 'f', QLocale::FloatingPointShortest), type);
}

QString JapaneseNumberConverter::convertTens(QStringView digits) const {
    return readGroup(m_type, digits, 2, readTens);
}

QString JapaneseNumberConverter::convertHundreds(QStringView digits) const {
    return readGroup(m_type, digits, 3, readHundreds);
}

QString JapaneseNumberConverter::convertThousands(QStringView digits) const {
    return readGroup(m_type, digits, 4, readThousands);
}

QString JapaneseNumberConverter::convertLarge(QStringView digits) const {
    // Bad lengths return the literal text "nothing", not the empty string the other group methods
    // give.
    if (digits.size() < 5 || digits.size() > 9)
        return QStringLiteral("nothing");
    // The lambda drops readLarge's bool so that it fits GroupReader.
    return readGroup(m_type, digits, -1, [](Parts& parts, QStringView d) { readLarge(parts, d); });
}

QString JapaneseNumberConverter::convertDecimals(QStringView digits) const {
    return readGroup(m_type, digits, -1, readDecimals);
}

// Maps every table key, such as "7", ".", "10" or "300", to its writing. The three maps are built
// on the first call and kept for the life of the process.
const QHash<QString, QString>& JapaneseNumberConverter::readings(ConvertType type) {
    static const auto build = [](ConvertType writing) {
        QHash<QString, QString> map;
        for (int key = 0; key < keyCount; ++key)
            map.insert(readingTable[std::size_t(key)].key.toString(), reading(key, writing).toString());
        return map;
    };
    static const QHash<QString, QString> kanji = build(ConvertType::kanji);
    static const QHash<QString, QString> hiragana = build(ConvertType::hiragana);
    static const QHash<QString, QString> romaji = build(ConvertType::romaji);
    switch (type) {
    case ConvertType::kanji:
        return kanji;
    case ConvertType::hiragana:
        return hiragana;
    case ConvertType::romaji:
        return romaji;
    }
    // Reached only for a value outside the three enumerators.
    return kanji;
}
