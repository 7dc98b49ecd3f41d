// Environment variables and the DOS date and time of day, taken from the
// platform's wall clock (ZESTA_NOW plus the time the clock has run).
#include <time.h>

#include <time.h>

#include <cstdint>
#include <cstdlib>

#include "platform/bios/clock.h"
#include "platform/dos/dos.h"

namespace pc {

const char* dos_getenv(const std::string& name) { return std::getenv(name.c_str()); }

namespace {

// The date and time of local seconds since 1970-01-01.
DosDateTime date_time_of(int64_t seconds) {
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t of_day = seconds - days * 86400;

    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    DosDateTime now{};
    now.year = static_cast<int>(year);
    now.month = static_cast<int>(month);
    now.day = static_cast<int>(day);
    // 1970-01-01 was a Thursday.
    now.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);
    now.hour = static_cast<int>(of_day / 3600);
    now.minute = static_cast<int>(of_day / 60 % 60);
    now.second = static_cast<int>(of_day % 60);
    return now;
}

}  // namespace

DosDateTime dos_now() {
    const int64_t ms = clock_local_ms();
    return date_time_of(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

DosDateTime dos_local_time(int64_t host_ns) {
    const time_t seconds = static_cast<time_t>(host_ns / 1000000000);
    struct tm local {};
    if (localtime_r(&seconds, &local) == nullptr) return date_time_of(seconds);
    return date_time_of(static_cast<int64_t>(seconds) + local.tm_gmtoff);
}

int64_t dos_host_now_ns() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace pc
