// The BIOS tick clock (1193182 / 65536 ticks a second, counted from local
// midnight), delays and timed waits over the backend's clock, the overscan
// border colour and the 15-bit random generator.
#include "platform/backend/backend.h"
#include "platform/bios/activity.h"
#include "platform/bios/bios.h"
#include "platform/bios/clock.h"
#include "platform/bios/ticks.h"

namespace pc {

namespace {

constexpr int64_t tick_numerator = 1193182;         // ticks ...
constexpr int64_t tick_denominator = 65536 * 1000;  // ... per this many ms
constexpr int64_t ms_per_day = 86400 * 1000;

// Whole ticks since 1970 at local time `ms`.
int64_t ticks_at(int64_t ms) {
    return static_cast<int64_t>(static_cast<__int128>(ms) * tick_numerator / tick_denominator);
}

// The first local millisecond at which the tick count has reached `ticks`.
int64_t ms_of_tick(int64_t ticks) {
    const __int128 scaled = static_cast<__int128>(ticks) * tick_denominator;
    return static_cast<int64_t>((scaled + tick_numerator - 1) / tick_numerator);
}

void wait_until_clock(uint64_t deadline_ms, WakeOnKey wake) {
    platform_activity();
    const bool wake_on_key = wake == WakeOnKey::yes;
    do {
        if (wake_on_key && bios_buffer_has_key()) return;
        backend().wait_until(deadline_ms, wake_on_key);
    } while (clock_ms() < deadline_ms);
}

uint8_t border_colour = 0;

bool random_seeded = false;
uint32_t random_state = 0;

}  // namespace

uint64_t clock_ms() { return backend().now_ms(); }

uint32_t bios_ticks() {
    const int64_t local = clock_local_ms();
    int64_t of_day = local % ms_per_day;
    if (of_day < 0) of_day += ms_per_day;
    return static_cast<uint32_t>(ticks_at(of_day));
}

bool bios_wait_ms(uint32_t duration_ms, WakeOnKey wake) {
    wait_until_clock(clock_ms() + duration_ms, wake);
    return bios_buffer_has_key();
}

// Counts whole ticks as the BIOS does: a moment is `ticks` later when the
// tick count has moved on by that many, whatever part of a tick had passed.
uint64_t clock_ms_after_ticks(uint64_t from_clock_ms, uint64_t ticks) {
    const int64_t start_local = clock_start_local_seconds() * 1000;
    const int64_t from_local = start_local + static_cast<int64_t>(from_clock_ms);
    const int64_t target = ms_of_tick(ticks_at(from_local) + static_cast<int64_t>(ticks));
    return target > from_local ? static_cast<uint64_t>(target - start_local) : from_clock_ms;
}

bool bios_wait_ticks(uint32_t duration_ticks, WakeOnKey wake) {
    wait_until_clock(clock_ms_after_ticks(clock_ms(), duration_ticks), wake);
    return bios_buffer_has_key();
}

void delay_ms(uint32_t duration_ms) { bios_wait_ms(duration_ms, WakeOnKey::no); }

void sleep_s(uint32_t duration_s) {
    wait_until_clock(clock_ms() + static_cast<uint64_t>(duration_s) * 1000, WakeOnKey::no);
}

void bios_set_border(uint8_t hardware_colour) { border_colour = hardware_colour & 0x3F; }
uint8_t bios_border() { return border_colour; }

void random_seed(uint32_t seed) {
    random_state = seed;
    random_seeded = true;
}

// The classic linear congruential generator; its upper bits give 0..32767.
int random15() {
    if (!random_seeded) random_seed(static_cast<uint32_t>(clock_start_local_seconds()));
    random_state = random_state * 1103515245u + 12345u;
    return static_cast<int>((random_state >> 16) & 0x7FFF);
}

}  // namespace pc
