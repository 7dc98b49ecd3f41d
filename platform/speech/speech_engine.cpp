#include "platform/speech/speech_engine.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

namespace pc {

namespace {

constexpr const char* library_name = "libespeak-ng.so.1";
// Samples are handed on in pieces of this many milliseconds: small enough
// that playing starts soon after the synthesis does.
constexpr int piece_ms = 60;

// The synthesis running now (one at a time: espeak-ng's callback carries
// no pointer of ours).
const SpeechEngine::Sink* current_sink = nullptr;

int take_samples(short* samples, int count, espeak_EVENT*) {
    // A null buffer ends the synthesis.
    if (samples == nullptr || count <= 0 || current_sink == nullptr) return 0;
    return (*current_sink)(samples, static_cast<std::size_t>(count)) ? 0 : 1;
}

template <typename Function>
bool find(void* handle, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(handle, name));
    return function != nullptr;
}

}  // namespace

struct SpeechEngine::Library {
    void* handle = nullptr;
    decltype(espeak_Initialize)* initialize = nullptr;
    decltype(espeak_SetSynthCallback)* set_synth_callback = nullptr;
    decltype(espeak_SetVoiceByName)* set_voice_by_name = nullptr;
    decltype(espeak_SetParameter)* set_parameter = nullptr;
    decltype(espeak_Synth)* synth = nullptr;

    bool bind() {
        return find(handle, "espeak_Initialize", initialize) &&
               find(handle, "espeak_SetSynthCallback", set_synth_callback) &&
               find(handle, "espeak_SetVoiceByName", set_voice_by_name) &&
               find(handle, "espeak_SetParameter", set_parameter) &&
               find(handle, "espeak_Synth", synth);
    }

    // Neither espeak_Terminate nor dlclose at the end: espeak-ng 1.51's
    // Terminate can wait forever on its own thread, and the process's end
    // frees what it holds anyway.
};

SpeechEngine::~SpeechEngine() { delete library_; }

bool SpeechEngine::open(const SpeechVoice& voice, std::string& why) {
    auto library = new Library;
    library->handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (library->handle == nullptr || !library->bind()) {
        why = std::string(library_name) + " cannot be loaded (install libespeak-ng1)";
        delete library;
        return false;
    }
    // Without DONT_EXIT espeak-ng ends the program when its data is missing.
    sample_rate_ = library->initialize(AUDIO_OUTPUT_SYNCHRONOUS, piece_ms, nullptr,
                                       espeakINITIALIZE_DONT_EXIT);
    if (sample_rate_ <= 0) {
        why = "the espeak-ng data cannot be loaded (install espeak-ng-data)";
        delete library;
        return false;
    }
    if (library->set_voice_by_name(voice.name.c_str()) != EE_OK) {
        why = "espeak-ng has no voice \"" + voice.name + "\"";
        delete library;
        return false;
    }
    library->set_parameter(espeakRATE, voice.rate_wpm, 0);
    library->set_synth_callback(take_samples);
    library_ = library;
    return true;
}

void SpeechEngine::synthesize(const std::string& ssml, const Sink& sink) {
    if (library_ == nullptr || ssml.empty()) return;
    current_sink = &sink;
    library_->synth(ssml.c_str(), ssml.size() + 1, 0, POS_CHARACTER, 0,
                    espeakCHARS_UTF8 | espeakSSML, nullptr, nullptr);
    current_sink = nullptr;
}

}  // namespace pc
