#pragma once
#include <cstdint>
// A seed that differs between processes started at the same moment, even on
// machines whose clocks agree to the second: the process id mixed with a
// monotonic clock's nanoseconds. For spreading retries, not for the lesson's
// random numbers (those follow the time of day, so tests can fix them).
namespace pc {
uint32_t process_seed();
}  // namespace pc
