#pragma once
#include <cstdint>
// The PC speaker. Headless runs trace "beep HZ MS" for each tone.
namespace pc {
void speaker_tone(unsigned hz);  // starts a tone
void speaker_off();              // silence
// A tone of hz for duration_ms, then silence (the error beep: 550 Hz, 200 ms).
void speaker_beep(unsigned hz, uint32_t duration_ms);
}  // namespace pc
