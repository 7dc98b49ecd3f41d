#pragma once
// Calendar arithmetic on naive local time (no time zones): the clock counts
// seconds since 1970-01-01 00:00:00 of the local calendar.
#include <cstdint>
#include <string>

namespace pc {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t days_from_civil(int64_t year, unsigned month, unsigned day);
// Parses "YYYY-MM-DDTHH:MM:SS" exactly; false when the text is not a valid
// date and time.
bool parse_civil_time(const char* text, int64_t& seconds);
// The inverse: "YYYY-MM-DDTHH:MM:SS".
std::string format_civil_time(int64_t seconds);

}  // namespace pc
