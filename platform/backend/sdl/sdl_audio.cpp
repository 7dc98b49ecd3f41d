/*
 * A request for a tone opens the device when first needed, leaves the pitch in an atomic for SDL's
 * audio thread to turn into samples, and pauses or resumes playback.
 */
#include "platform/backend/sdl/sdl_audio.h"

#include <cstdint>

namespace pc {

namespace {
constexpr int16_t amplitude = 6000;
}

SquareWave::~SquareWave() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SquareWave::open() {
    if (tried_) return device_ != 0;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SquareWave::fill;
    wanted.userdata = this;
    // Only the rate may differ from the request, so fill can count on 16-bit mono; SDL opens the
    // device paused, so sample_rate_ is set before fill runs.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    sample_rate_ = got.freq;
    return device_ != 0;
}

void SquareWave::play(unsigned hz) {
    if (hz != 0 && !open()) return;
    if (device_ == 0) return;
    hz_ = hz;
    // Paused while silent, so no audio thread runs between tones.
    SDL_PauseAudioDevice(device_, hz == 0 ? 1 : 0);
}

void SquareWave::fill(void* self_pointer, Uint8* stream, int length) {
    auto* self = static_cast<SquareWave*>(self_pointer);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    const unsigned hz = self->hz_;
    // Periods per sample: 441 Hz at a rate of 44100 gives 0.01, about 50 samples high, then 50
    // low.
    const double step = self->sample_rate_ > 0 ? static_cast<double>(hz) / self->sample_rate_ : 0;
    for (int i = 0; i < count; ++i) {
        samples[i] = hz == 0 ? 0 : (self->phase_ < 0.5 ? amplitude : -amplitude);
        self->phase_ += step;
        // Keeping the fraction holds the pitch when a period is no whole number of samples.
        if (self->phase_ >= 1.0) self->phase_ -= 1.0;
    }
}

}  // namespace pc
