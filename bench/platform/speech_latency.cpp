// Read aloud's latency in the window backend: from F12's call to
// speech_say to the first samples the audio callback hands to SDL (goal:
// median under 150 ms for a 10-word message), beside espeak-ng's own time
// to its first piece of samples and to the whole message. The first
// utterance, which loads the library and its voice, is shown apart.
// Run by hand (SDL's dummy audio driver when no sound server answers):
//   build-rel/bench/platform/speech_latency [RUNS]
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_speech.h"
#include "platform/bios/bios.h"
#include "platform/speech/speech.h"
#include "platform/speech/speech_engine.h"
#include "platform/speech/speech_text.h"

namespace {

constexpr const char* message = "Now it is time to start your paragraph about dolphins.";

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Without a sound card or server SDL opens no device but the dummy one's.
void choose_audio_driver() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) return;
    bool opened = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{};
        wanted.freq = 22050;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        opened = device != 0;
        if (opened) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!opened) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// From speech_say to the callback's first samples, in ms (-1: none came).
double first_buffer_ms(pc::SdlSpeech& output) {
    const uint64_t start = SDL_GetPerformanceCounter();
    pc::speech_say(message);
    for (int i = 0; i < 2000 && output.first_buffer_counter() == 0; ++i)
        pc::bios_wait_ms(1, pc::WakeOnKey::no);
    const uint64_t at = output.first_buffer_counter();
    pc::speech_stop();
    if (at == 0) return -1;
    return 1000.0 * static_cast<double>(at - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// espeak-ng alone: its median time to the first piece of samples and to the
// whole message. Run in a child process: espeak-ng holds one state per
// process, which the window's speech loads for itself.
bool synthesis_alone(int runs) {
    pc::SpeechEngine engine;
    std::string why;
    if (!engine.open(pc::SpeechVoice{}, why)) {
        std::printf("espeak-ng: %s\n", why.c_str());
        return false;
    }
    const std::string ssml = pc::speech_ssml(pc::speech_lines(message));
    std::vector<double> to_first, whole;
    std::size_t samples = 0;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        double first_piece = -1;
        samples = 0;
        engine.synthesize(ssml, [&](const int16_t*, std::size_t count) {
            if (first_piece < 0) first_piece = ms_since(start);
            samples += count;
            return true;
        });
        to_first.push_back(first_piece);
        whole.push_back(ms_since(start));
    }
    std::printf("espeak-ng synthesis: first piece median %.1f ms, whole message median %.1f ms "
                "(%.2f s of speech at %d Hz)\n",
                median(to_first), median(whole),
                static_cast<double>(samples) / engine.sample_rate(), engine.sample_rate());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ZESTA_DISPLAY", "sdl", 1);
    choose_audio_driver();
    std::printf("message \"%s\"\n", message);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const bool done = synthesis_alone(runs);
        std::fflush(stdout);
        _exit(done ? 0 : 1);
    }
    int status = 1;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    auto* output = dynamic_cast<pc::SdlSpeech*>(pc::backend().speech_output());
    if (output == nullptr) {
        std::fprintf(stderr, "no window backend\n");
        return 1;
    }

    const double first = first_buffer_ms(*output);
    std::vector<double> latencies;
    for (int run = 0; run < runs; ++run) {
        latencies.push_back(first_buffer_ms(*output));
        pc::bios_wait_ms(50, pc::WakeOnKey::no);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::printf("audio driver in use: %s\n", driver ? driver : "none");
    std::printf("F12 to first buffer: first utterance %.1f ms, then median %.1f ms, slowest %.1f ms (%d runs)\n",
                first, median(latencies), *std::max_element(latencies.begin(), latencies.end()),
                runs);

    return 0;
}
