#include "JapaneseFormatting.h"

#include <QDebug>

#include <memory>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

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

QString japaneseWeekdayName(const QDate& date) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(u"EEEE"), icu::Locale("ja_JP"), status);
    if (U_FAILURE(status) || !date.isValid()) {
        qWarning().noquote() << "ICU: cannot name the weekday of" << date.toString(Qt::ISODate);
        return {};
    }
    // Noon UTC of the date, formatted in UTC, names that calendar date's
    // weekday whatever the machine's time zone.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(u"UTC"));
    const QDateTime noon(date, QTime(12, 0), Qt::UTC);
    icu::UnicodeString text;
    format.format(UDate(noon.toMSecsSinceEpoch()), text);
    return toQString(text);
}

QString japaneseWeekdayName(const QDateTime& moment) {
    return japaneseWeekdayName(moment.date());
}
