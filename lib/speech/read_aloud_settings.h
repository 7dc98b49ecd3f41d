#pragma once
// How a lesson reads aloud: SPEECH.CFG in the lesson folder.
//
//   line 1: key (F12 reads what is on top; the default, also without the
//           file), auto (every message, help text and prompt is read as it
//           appears) or off (F12 does nothing)
//   line 2: an espeak-ng voice (en-us, en-gb, es, ...; default en-us)
//   line 3: the rate in words a minute, 80 to 450 (default 150)
//
// ZESTA_SPEECH=off|key|auto overrides the first line on one station.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/speech.h"

namespace zesta {

enum class ReadAloudMode { off, key, automatic };

struct ReadAloudSettings {
    ReadAloudMode mode = ReadAloudMode::key;
    pc::SpeechVoice voice;
};

// The settings from the file's lines and the override (nullptr: none). A
// line that cannot be used keeps its default and adds a problem, such as
// "SPEECH.CFG:3: the rate must be a number from 80 to 450; 150 is used".
ReadAloudSettings read_aloud_settings_from(const std::vector<std::string>& lines,
                                           const char* station_override,
                                           std::vector<std::string>& problems);

// The first three lines of a SPEECH.CFG's bytes (plain or packed, CR LF or
// LF ends); none for a file that is no text.
std::vector<std::string> read_aloud_lines_from(const uint8_t* data, std::size_t size);

// Reads SPEECH.CFG from the working folder (the lesson folder; a missing
// file gives the defaults) and ZESTA_SPEECH; problems go to stderr, one a
// line. Makes the settings the program's and hands the voice to the
// platform.
void read_aloud_configure();

// The program's settings (the defaults until read_aloud_configure).
const ReadAloudSettings& read_aloud_settings();
void read_aloud_install(const ReadAloudSettings& settings);

}  // namespace zesta
