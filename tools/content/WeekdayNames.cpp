/*
 * Asks ICU for a locale's full weekday names by formatting seven consecutive dates with the
 * pattern "EEEE". The formatter and the calendar share one status, which is checked once after
 * both are made and again after the loop.
 */
#include "WeekdayNames.h"

#include <unicode/calendar.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <stdexcept>

std::vector<std::string> weekdayNames(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale);
    icu::SimpleDateFormat format(icu::UnicodeString("EEEE"), icuLocale, status);
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuLocale, status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU date formatter for ") + locale + ": " + u_errorName(status));
    std::vector<std::string> names;
    for (int day = 0; day < 7; ++day) {
        // clear resets every calendar field, so each pass formats just the date it sets.
        calendar->clear();
        calendar->set(2023, UCAL_JANUARY, 1 + day);  // 1 January 2023 was a Sunday.
        icu::UnicodeString name;
        format.format(calendar->getTime(status), name);
        std::string utf8;
        names.push_back(name.toUTF8String(utf8));
    }
    // getTime can set a failure in any pass; it is caught here, after all seven names are made.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU weekday names: ") + u_errorName(status));
    return names;
}
