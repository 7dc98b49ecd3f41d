#pragma once
// The speaker as a square wave through SDL audio. The device is opened at the
// first tone; without one every tone is silent, which is no error.
#include <SDL.h>

#include <atomic>

namespace pc {

class SquareWave {
  public:
    ~SquareWave();
    void play(unsigned hz);  // 0: silence

  private:
    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
    int sample_rate_ = 0;
    std::atomic<unsigned> hz_{0};
    double phase_ = 0;  // in periods, touched by the audio thread only

    bool open();
    static void fill(void* self, Uint8* stream, int length);
};

}  // namespace pc
