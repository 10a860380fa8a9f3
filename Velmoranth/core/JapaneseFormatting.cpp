#include "JapaneseFormatting.h"

#include <QDebug>

#include <memory>
#include <unicode/dtfmtsym.h>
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

// The locale's names alone: a date formatter would also load a calendar and
// the time zone tables, some megabytes, to name the day the Today bar shows
// at start.
QString japaneseWeekdayName(const QDate& date) {
    thread_local std::unique_ptr<icu::DateFormatSymbols> symbols = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::DateFormatSymbols>(icu::Locale("ja_JP"), status);
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    int32_t count = 0;
    const icu::UnicodeString* names = symbols ? symbols->getWeekdays(count) : nullptr;
    // Monday is 1 and Sunday 7 for the date; the names run from Sunday at 1.
    const int index = date.isValid() ? date.dayOfWeek() % 7 + 1 : 0;
    if (!names || index == 0 || index >= count) {
        qWarning().noquote() << "ICU: cannot name the weekday of" << date.toString(Qt::ISODate);
        return {};
    }
    return toQString(names[index]);
}

QString japaneseWeekdayName(const QDateTime& moment) {
    return japaneseWeekdayName(moment.date());
}
