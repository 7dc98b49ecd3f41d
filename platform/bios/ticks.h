#pragma once
// Tick arithmetic for the platform's own use (the key script's waits).
#include <cstdint>

namespace pc {
// The clock time (clock_ms scale) at which the BIOS tick count has moved on
// by `ticks` from its count at `from_clock_ms`.
uint64_t clock_ms_after_ticks(uint64_t from_clock_ms, uint64_t ticks);
}  // namespace pc
