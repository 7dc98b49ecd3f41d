/*
 * Converts between naive date-time text and a count of seconds since 1970, using integer
 * arithmetic and no shared state. Parsing reads fixed-width fields from left to right, checks
 * their ranges, then turns the date into a day count. Formatting splits the count into day and
 * time of day and undoes the same era arithmetic, so both directions must keep the same constants.
 */
#include "platform/bios/civil_time.h"

#include <cstdio>

namespace pc {

namespace {

bool leap_year(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned days_in_month(int64_t year, unsigned month) {
    static constexpr unsigned lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table; parse_civil_time checks that first.
    return month == 2 && leap_year(year) ? 29 : lengths[month - 1];
}

// Reads exactly `count` decimal digits.
bool read_digits(const char*& text, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++text) {
        // A terminating zero is not a digit, so a short text fails here before anything past its
        // end is read.
        if (*text < '0' || *text > '9') return false;
        value = value * 10 + (*text - '0');
    }
    return true;
}

bool expect(const char*& text, char wanted) {
    if (*text != wanted) return false;
    ++text;
    return true;
}

}  // namespace

// The well-known days-from-civil algorithm over 400-year eras.
int64_t days_from_civil(int64_t year, unsigned month, unsigned day) {
    // Years run from March, so a leap day ends its year; January and February belong to the year
    // before.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t year_of_era = year - era * 400;
    const int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // An era has 146097 days. For 2000-03-01 the era is 5 and day_of_era 0, giving 730485 - 719468
    // = 11017.
    return era * 146097 + day_of_era - 719468;
}

bool parse_civil_time(const char* text, int64_t& seconds) {
    int year, month, day, hour, minute, second;
    if (!read_digits(text, 4, year) || !expect(text, '-') || !read_digits(text, 2, month) ||
        !expect(text, '-') || !read_digits(text, 2, day) || !expect(text, 'T') ||
        !read_digits(text, 2, hour) || !expect(text, ':') || !read_digits(text, 2, minute) ||
        !expect(text, ':') || !read_digits(text, 2, second) || *text != '\0')
        return false;
    if (month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > days_in_month(year, month))
        return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    seconds = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

std::string format_civil_time(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t of_day = seconds % 86400;
    // Division truncates toward zero, so -1 gives day 0 and second -1; borrowing a day makes that
    // day -1, second 86399.
    if (of_day < 0) {
        of_day += 86400;
        --days;
    }
    // civil-from-days, the inverse of days_from_civil.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t day_of_era = days - era * 146097;
    // Takes out the leap days before dividing by 365: day 1460, the leap day ending year 3, gives
    // 1459 / 365 = 3, not 4.
    const int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int64_t mp = (5 * day_of_year + 2) / 153;
    const int64_t day = day_of_year - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = year_of_era + era * 400 + (month <= 2);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(of_day / 3600),
                  static_cast<long long>(of_day / 60 % 60), static_cast<long long>(of_day % 60));
    return text;
}

}  // namespace pc
