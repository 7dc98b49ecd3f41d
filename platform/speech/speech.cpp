// Read aloud: the utterance in hand, the worker thread that synthesizes for
// the window's audio output, and the recorded form of runs without audio.
#include "platform/speech/speech.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/speech/speech_engine.h"
#include "platform/speech/speech_output.h"
#include "platform/speech/speech_text.h"
#include "platform/speech/wav_file.h"

namespace pc {

namespace {

class Speech {
  public:
    ~Speech() { end_worker(); }

    void set_voice(const SpeechVoice& voice) {
        if (state_ == State::unopened) voice_ = voice;
    }

    // A new utterance (after: one that follows what is being spoken).
    void say(std::string_view text, bool after) {
        const std::vector<std::string> lines = speech_lines(text);
        if (lines.empty() || !ready()) return;
        const bool follows = after && busy();
        if (!follows) stop();
        trace_line(speech_trace_line(lines));
        const std::string ssml = speech_ssml(lines);
        if (output_ != nullptr)
            play(ssml, follows);
        else
            record(ssml, follows);
    }

    void stop() {
        if (!busy()) return;
        trace_line("speak stop");
        {
            std::lock_guard lock(mutex_);
            ++number_;  // the worker's sink sees the change and stops
            requests_.clear();
        }
        if (output_ != nullptr) output_->halt();
        recorded_until_ms_ = 0;
    }

    bool busy() {
        if (state_ != State::ready) return false;
        if (output_ == nullptr) return clock_ms() < recorded_until_ms_;
        {
            std::lock_guard lock(mutex_);
            if (!requests_.empty() || synthesizing_) return true;
        }
        return output_->playing();
    }

  private:
    enum class State { unopened, ready, off };

    State state_ = State::unopened;
    SpeechVoice voice_;
    SpeechEngine engine_;
    SpeechOutput* output_ = nullptr;
    uint64_t recorded_until_ms_ = 0;

    // Shared with the worker: the texts still to synthesize, all of the
    // stream `number_` (one stream plays texts that follow one another).
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> requests_;
    uint64_t number_ = 0;
    bool synthesizing_ = false;
    bool quitting_ = false;
    std::thread worker_;

    bool ready() {
        if (state_ == State::unopened) open();
        return state_ == State::ready;
    }

    void open() {
        std::string why;
        if (!engine_.open(voice_, why)) {
            std::fprintf(stderr, "Read aloud is off: %s.\n", why.c_str());
            state_ = State::off;
            return;
        }
        state_ = State::ready;
        output_ = backend().speech_output();
    }

    void play(const std::string& ssml, bool follows) {
        std::unique_lock lock(mutex_);
        if (follows) {
            // The stream plays on: its end is after this text.
            output_->extend(number_);
        } else {
            const uint64_t number = ++number_;
            lock.unlock();
            if (!output_->start(number, engine_.sample_rate())) return;  // no device: silence
            lock.lock();
        }
        requests_.push_back(ssml);
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        lock.unlock();
        wake_.notify_one();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quitting_ || !requests_.empty(); });
            if (quitting_) return;
            const std::string ssml = std::move(requests_.front());
            requests_.pop_front();
            const uint64_t number = number_;
            synthesizing_ = true;
            lock.unlock();
            engine_.synthesize(ssml, [&](const int16_t* samples, std::size_t count) {
                if (!current(number)) return false;
                output_->append(number, samples, count);
                return true;
            });
            lock.lock();
            // The stream ends after its last text.
            if (requests_.empty() || number != number_) output_->finish(number);
            synthesizing_ = false;
        }
    }

    bool current(uint64_t number) {
        std::lock_guard lock(mutex_);
        return number == number_ && !quitting_;
    }

    // Without audio the whole utterance is made at once; it then "plays"
    // for its length on the program's clock (virtual when headless), after
    // the one before when it follows it.
    void record(const std::string& ssml, bool follows) {
        std::vector<int16_t> samples;
        engine_.synthesize(ssml, [&](const int16_t* piece, std::size_t count) {
            samples.insert(samples.end(), piece, piece + count);
            return true;
        });
        const int rate = engine_.sample_rate();
        const uint64_t begins = follows ? recorded_until_ms_ : clock_ms();
        recorded_until_ms_ = begins + samples.size() * 1000 / static_cast<uint64_t>(rate);
        const char* folder = std::getenv("ZESTA_SPEECH_OUT");
        if (folder == nullptr || *folder == '\0') return;
        if (wav_write_next(folder, samples, rate).empty())
            std::fprintf(stderr, "ZESTA_SPEECH_OUT: cannot write a WAV file in %s\n", folder);
    }

    void end_worker() {
        if (!worker_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            quitting_ = true;
            ++number_;
        }
        wake_.notify_one();
        worker_.join();
        if (output_ != nullptr) output_->halt();
    }
};

Speech& speech() {
    static Speech instance;
    return instance;
}

}  // namespace

void speech_set_voice(const SpeechVoice& voice) { speech().set_voice(voice); }
void speech_say(std::string_view text) { speech().say(text, false); }
void speech_say_next(std::string_view text) { speech().say(text, true); }
void speech_stop() { speech().stop(); }
bool speech_busy() { return speech().busy(); }

}  // namespace pc
