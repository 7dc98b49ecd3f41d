#pragma once
// Speech through SDL audio: a second device beside the speaker's square
// wave, so a beep keeps its timing while a text is read. The device is
// opened at an utterance's start and closed once it has played (the
// window's waits wake now and then while it is open to see to that), so no
// audio thread runs at a waiting screen.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/speech/speech_output.h"

namespace pc {

class SdlSpeech : public SpeechOutput {
  public:
    SdlSpeech();
    ~SdlSpeech() override;

    bool start(uint64_t number, int sample_rate) override;
    void extend(uint64_t number) override;
    void append(uint64_t number, const int16_t* samples, std::size_t count) override;
    void finish(uint64_t number) override;
    void halt() override;
    bool playing() override { return playing_; }

    // The window's waits: closes the device once the utterance has played.
    void close_if_played();

    // For the benchmark: SDL_GetPerformanceCounter() when the callback first
    // handed samples of the current utterance to SDL (0: not yet).
    uint64_t first_buffer_counter() const { return first_buffer_counter_; }
    // Whether the audio device (and its thread) is open now.
    bool device_open() const { return device_ != 0; }

  private:
    // The main thread's alone.
    SDL_AudioDeviceID device_ = 0;
    int device_rate_ = 0;
    bool audio_initialised_ = false;

    // Shared by the main thread, the worker and the audio callback.
    std::mutex mutex_;
    std::vector<int16_t> queue_;
    std::size_t read_at_ = 0;
    uint64_t number_ = 0;
    bool finished_ = false;

    std::atomic<bool> playing_{false};
    std::atomic<uint64_t> first_buffer_counter_{0};

    bool open_device(int sample_rate);
    void close_device();
    static void fill(void* self, Uint8* stream, int length);
};

}  // namespace pc
