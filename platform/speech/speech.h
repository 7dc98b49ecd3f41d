#pragma once
// Read aloud: texts in the PC character set spoken through espeak-ng.
//
// Nothing is loaded, no thread is started and no audio device is opened
// until the first utterance. Then libespeak-ng is loaded; when it or its
// voice cannot be, one line "Read aloud is off: ..." goes to stderr and
// every later call does nothing (the program works as without speech).
//
// In the window, synthesis runs on a worker thread and its samples play
// through the backend's speech output beside the speaker's tones. Without
// an audio output (headless), each utterance is synthesized at once, kept
// as ZESTA_SPEECH_OUT/NNN.wav when that folder is set, and counts as
// speaking for its length on the program's clock, so runs stay repeatable.
// The trace gets `speak "line" "line"...` for each utterance and
// `speak stop` when speech is cut short.
#include <string>
#include <string_view>

namespace pc {

struct SpeechVoice {
    std::string name = "en-us";  // an espeak-ng voice
    int rate_wpm = 150;          // words a minute, 80 to 450
};

// Takes effect at the first utterance (later calls are ignored).
void speech_set_voice(const SpeechVoice& voice);

// Speaks the text (code page 437; a backslash ends a line, spoken as a
// pause), cutting short whatever was being spoken. An empty text says nothing.
void speech_say(std::string_view text);
// Speaks the text after what is being spoken, or at once when nothing is
// (texts that appear together are read one after the other).
void speech_say_next(std::string_view text);
// Silence now; traced as `speak stop` when something was being spoken.
void speech_stop();
// Whether an utterance is being synthesized or played.
bool speech_busy();

}  // namespace pc
