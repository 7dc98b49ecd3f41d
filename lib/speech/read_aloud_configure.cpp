// SPEECH.CFG read from the lesson folder, ZESTA_SPEECH, and the settings
// the program then holds.
#include <cstdio>
#include <string>

#include "lib/speech/read_aloud_settings.h"
#include "platform/dos/dos.h"

namespace zesta {

namespace {

constexpr const char* file_name = "SPEECH.CFG";
// Three short lines; a longer file is read up to here.
constexpr int max_file_bytes = 4096;

ReadAloudSettings installed;

// The file's first lines (none when it is missing or cannot be read).
std::vector<std::string> file_lines() {
    std::vector<std::string> lines;
    if (pc::dos_file_size(file_name) < 0) return lines;
    const int handle = pc::dos_open(file_name, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) {
        std::fprintf(stderr, "%s: cannot be read; F12 reads aloud\n", file_name);
        return lines;
    }
    std::string bytes(max_file_bytes, '\0');
    const int got = pc::dos_read(handle, bytes.data(), max_file_bytes);
    pc::dos_close(handle);
    if (got <= 0) return lines;
    return read_aloud_lines_from(reinterpret_cast<const uint8_t*>(bytes.data()),
                                 static_cast<std::size_t>(got));
}

}  // namespace

void read_aloud_configure() {
    std::vector<std::string> problems;
    const ReadAloudSettings settings =
        read_aloud_settings_from(file_lines(), pc::dos_getenv("ZESTA_SPEECH"), problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    read_aloud_install(settings);
}

const ReadAloudSettings& read_aloud_settings() { return installed; }

void read_aloud_install(const ReadAloudSettings& settings) {
    installed = settings;
    pc::speech_set_voice(settings.voice);
}

}  // namespace zesta
