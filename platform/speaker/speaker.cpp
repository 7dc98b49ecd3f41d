// The PC speaker: tones go to the backend (a square wave in the window
// backend, nothing headless) and each tone is traced as `beep HZ MS`.
#include "platform/speaker/speaker.h"

#include "platform/backend/backend.h"
#include "platform/bios/activity.h"
#include "platform/bios/bios.h"

namespace pc {

namespace {

unsigned sounding_hz = 0;
uint64_t sounding_since_ms = 0;

void trace_beep(unsigned hz, uint64_t duration_ms) {
    trace_line("beep " + std::to_string(hz) + " " + std::to_string(duration_ms));
}

// A tone started by speaker_tone is traced when it stops, once its length is
// known.
void end_tone() {
    if (sounding_hz == 0) return;
    trace_beep(sounding_hz, clock_ms() - sounding_since_ms);
    sounding_hz = 0;
}

}  // namespace

void speaker_tone(unsigned hz) {
    platform_activity();
    end_tone();
    backend().tone(hz);
    if (hz == 0) return;
    sounding_hz = hz;
    sounding_since_ms = clock_ms();
}

void speaker_off() {
    end_tone();
    backend().tone(0);
}

void speaker_beep(unsigned hz, uint32_t duration_ms) {
    end_tone();
    trace_beep(hz, duration_ms);
    backend().tone(hz);
    delay_ms(duration_ms);
    backend().tone(0);
}

}  // namespace pc
