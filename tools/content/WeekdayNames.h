#pragma once

#include <string>
#include <vector>

// The full weekday names a date formatter of the locale writes (pattern
// "EEEE"), Sunday first, in UTF-8.
std::vector<std::string> weekdayNames(const char* locale);
