#include "JapaneseFormatting.h"

#include <QDebug>

#include <memory>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

namespace {

QString toQString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Building a rule-based formatter parses its whole rule set; one per thread
// is kept so that filling a question set stays cheap.
icu::RuleBasedNumberFormat* spellOutFormat() {
    thread_local std::unique_ptr<icu::RuleBasedNumberFormat> format = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ja_JP"), status);
        if (U_FAILURE(status)) {
            qWarning().noquote() << "ICU: no Japanese spell-out rules (" << u_errorName(status) << ")";
            made.reset();
        }
        return made;
    }();
    return format.get();
}

}  // namespace

QString japaneseSpellOut(qint64 number) {
    icu::RuleBasedNumberFormat* format = spellOutFormat();
    if (!format)
        return QString::number(number);
    icu::UnicodeString text;
    format->format(int64_t(number), text);
    return toQString(text);
}

// Seven fixed names: asking ICU for them loads the Japanese locale's
// resources, a megabyte and a half of memory, at start, for the day the Today
// bar shows.
QString japaneseWeekdayName(const QDate& date) {
    static const char16_t* const names[] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                             u"木曜日", u"金曜日", u"土曜日"};
    if (!date.isValid()) {
        qWarning().noquote() << "Cannot name the weekday of an invalid date";
        return {};
    }
    // Monday is 1 and Sunday 7 for the date; the names start on Sunday.
    return QString::fromUtf16(names[date.dayOfWeek() % 7]);
}

QString japaneseWeekdayName(const QDateTime& moment) {
    return japaneseWeekdayName(moment.date());
}
