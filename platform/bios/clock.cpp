// The wall clock: the local date and time at program start, fixed by
// ZESTA_NOW for reproducible runs, plus the time the backend's clock has run.
#include "platform/bios/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/bios/bios.h"
#include "platform/bios/civil_time.h"

namespace pc {

namespace {

int64_t real_local_seconds() {
    const time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

int64_t start_seconds_from_environment() {
    const char* fixed = std::getenv("ZESTA_NOW");
    if (fixed == nullptr || *fixed == '\0') return real_local_seconds();
    int64_t seconds = 0;
    if (!parse_civil_time(fixed, seconds)) {
        std::fprintf(stderr, "ZESTA_NOW: \"%s\" is not a date and time (YYYY-MM-DDTHH:MM:SS)\n",
                     fixed);
        std::exit(2);
    }
    return seconds;
}

}  // namespace

int64_t clock_start_local_seconds() {
    static const int64_t start = start_seconds_from_environment();
    return start;
}

int64_t clock_local_ms() {
    return clock_start_local_seconds() * 1000 + static_cast<int64_t>(clock_ms());
}

}  // namespace pc
