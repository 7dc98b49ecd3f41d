/*
 * Plays one numbered utterance at a time from a queue of samples. start opens the device and
 * resets the queue, append fills it, and SDL's callback drains it on the audio thread. The
 * utterance ends once finish has marked it and the queue is empty; close_if_played then closes the
 * device from the main thread. Calls carrying another utterance's number are ignored, so late
 * samples cannot get into a new one.
 */
#include "platform/backend/sdl/sdl_speech.h"

#include <algorithm>
#include <cstring>

namespace pc {

SdlSpeech::SdlSpeech() = default;

SdlSpeech::~SdlSpeech() {
    close_device();
    if (audio_initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeech::open_device(int sample_rate) {
    if (device_ != 0 && device_rate_ == sample_rate) return true;
    close_device();
    if (!audio_initialised_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        audio_initialised_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // 23 ms at espeak-ng's rate: the first words come soon
    wanted.callback = &SdlSpeech::fill;
    wanted.userdata = this;
    // SDL converts to what the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    device_rate_ = device_ != 0 ? sample_rate : 0;
    return device_ != 0;
}

// Never call this with mutex_ held: it waits for the callback, which may itself be waiting for
// that mutex.
void SdlSpeech::close_device() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for the audio thread to end
    device_ = 0;
    device_rate_ = 0;
}

bool SdlSpeech::start(uint64_t number, int sample_rate) {
    if (!open_device(sample_rate)) return false;
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        read_at_ = 0;
        number_ = number;
        finished_ = false;
        first_buffer_counter_ = 0;
        playing_ = true;
    }
    // A newly opened device starts paused, so its callback first runs with the new utterance's
    // state in place.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Lets a finished utterance take more samples, keeping what is still queued.
void SdlSpeech::extend(uint64_t number) {
    std::lock_guard lock(mutex_);
    if (number != number_ || device_ == 0) return;
    finished_ = false;
    playing_ = true;  // the device is open: only this thread closes it
}

void SdlSpeech::append(uint64_t number, const int16_t* samples, std::size_t count) {
    std::lock_guard lock(mutex_);
    // After start(8), samples for 7 are dropped here; after halt, so are those of the current
    // number.
    if (number != number_ || !playing_) return;
    // Played samples are dropped before the queue grows.
    if (read_at_ > 0 && read_at_ == queue_.size()) {
        queue_.clear();
        read_at_ = 0;
    }
    queue_.insert(queue_.end(), samples, samples + count);
}

void SdlSpeech::finish(uint64_t number) {
    std::lock_guard lock(mutex_);
    if (number == number_) finished_ = true;
}

void SdlSpeech::halt() {
    {
        std::lock_guard lock(mutex_);
        playing_ = false;
        queue_.clear();
        read_at_ = 0;
    }
    // Outside the lock's scope, as close_device requires.
    close_device();
}

void SdlSpeech::close_if_played() {
    if (device_ != 0 && !playing_) close_device();
}

void SdlSpeech::fill(void* self_pointer, Uint8* stream, int length) {
    auto* self = static_cast<SdlSpeech*>(self_pointer);
    std::lock_guard lock(self->mutex_);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(int16_t);
    const std::size_t ready = self->queue_.size() - self->read_at_;
    const std::size_t taken = std::min(wanted, ready);
    if (taken > 0) {
        std::memcpy(out, self->queue_.data() + self->read_at_, taken * sizeof(int16_t));
        self->read_at_ += taken;
        if (self->first_buffer_counter_ == 0)
            self->first_buffer_counter_ = SDL_GetPerformanceCounter();
    }
    // Silence fills the rest, as SDL does not clear the buffer: with 512 wanted and 300 ready, 212
    // zeros follow.
    std::fill(out + taken, out + wanted, int16_t{0});
    // An empty queue alone is no end: until finish is called, the worker may only be behind.
    if (taken == ready && self->finished_) self->playing_ = false;
}

}  // namespace pc
