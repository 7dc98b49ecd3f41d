#pragma once
// The wall clock of the PC stand-in: the local date and time at program start
// (ZESTA_NOW when set, else the real local time), to which the platform adds
// the time the clock has run (clock_ms). The tick count, the random seed and
// the DOS date and time all come from here, so ZESTA_NOW fixes them all.
#include <cstdint>

namespace pc {
// Seconds since 1970-01-01 00:00:00 of the local (naive) time at start.
int64_t clock_start_local_seconds();
// The local time now: start + clock_ms(), in milliseconds since 1970 (naive local).
int64_t clock_local_ms();
}  // namespace pc
