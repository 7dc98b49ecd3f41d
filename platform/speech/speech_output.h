#pragma once
// Where the window backend plays speech: a stream of 16-bit mono samples.
// Each utterance has a number; samples of an utterance that was replaced
// are dropped, so the worker thread never needs to wait for the main one.
#include <cstddef>
#include <cstdint>

namespace pc {

class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    // Main thread: utterance `number` begins at this sample rate; whatever
    // was playing stops. Opens the audio device when it is closed; false
    // when no device can be opened.
    virtual bool start(uint64_t number, int sample_rate) = 0;
    // Main thread, while `number` plays: more texts follow, so its end is
    // not yet (finish comes again after them).
    virtual void extend(uint64_t number) = 0;
    // Worker thread: more samples of the utterance.
    virtual void append(uint64_t number, const int16_t* samples, std::size_t count) = 0;
    // Worker thread: the utterance has all its samples; it ends once they
    // are played.
    virtual void finish(uint64_t number) = 0;
    // Main thread: silence now.
    virtual void halt() = 0;
    // Whether samples of the current utterance are still to be played.
    virtual bool playing() = 0;
};

}  // namespace pc
