#pragma once
// espeak-ng, loaded at run time: a station without libespeak-ng (or its
// voice data) still starts, with read aloud off. Used from one thread at a
// time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/speech/speech.h"

namespace pc {

class SpeechEngine {
  public:
    SpeechEngine() = default;
    ~SpeechEngine();
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    // Loads the library, its data and the voice; false with the reason
    // ("libespeak-ng.so.1 cannot be loaded ...").
    bool open(const SpeechVoice& voice, std::string& why);
    int sample_rate() const { return sample_rate_; }

    // Takes samples as they are made; false stops the synthesis.
    using Sink = std::function<bool(const int16_t* samples, std::size_t count)>;
    // Synthesizes the SSML text, handing its samples to the sink; returns
    // when all are made or the sink said stop.
    void synthesize(const std::string& ssml, const Sink& sink);

  private:
    struct Library;
    Library* library_ = nullptr;
    int sample_rate_ = 0;
};

}  // namespace pc
