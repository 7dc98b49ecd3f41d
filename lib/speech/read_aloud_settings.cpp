#include "lib/speech/read_aloud_settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lib/text/text_file.h"
#include "platform/dos/dos.h"

namespace zesta {

namespace {

constexpr const char* file_name = "SPEECH.CFG";
// Three short lines; a longer file is read up to here.
constexpr int max_file_bytes = 4096;
constexpr int min_rate = 80, max_rate = 450;
constexpr std::size_t max_voice_length = 40;

ReadAloudSettings installed;

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool mode_named(std::string_view name, ReadAloudMode& mode) {
    if (pc::dos_equal_ignoring_case(name, "key"))
        mode = ReadAloudMode::key;
    else if (pc::dos_equal_ignoring_case(name, "auto"))
        mode = ReadAloudMode::automatic;
    else if (pc::dos_equal_ignoring_case(name, "off"))
        mode = ReadAloudMode::off;
    else
        return false;
    return true;
}

// espeak-ng voice names: letters, digits and - + _ (the name goes to the
// library as it stands).
bool voice_name_usable(const std::string& name) {
    if (name.size() > max_voice_length) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '-' && c != '+' && c != '_') return false;
    return true;
}

bool rate_from(const std::string& text, int& rate) {
    if (text.empty() || text.size() > 3) return false;
    int value = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    if (value < min_rate || value > max_rate) return false;
    rate = value;
    return true;
}

std::string at_line(int number) { return std::string(file_name) + ":" + std::to_string(number) + ": "; }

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
    TextFile file;
    if (text_file_from_bytes(file, reinterpret_cast<const uint8_t*>(bytes.data()),
                             static_cast<std::size_t>(got)) != TextLoadStatus::ok)
        return lines;
    for (char* line = text_file_rewind(file); line != nullptr && lines.size() < 3;
         line = text_file_next_line(file))
        lines.emplace_back(line);
    text_file_free(file);
    return lines;
}

}  // namespace

ReadAloudSettings read_aloud_settings_from(const std::vector<std::string>& lines,
                                           const char* station_override,
                                           std::vector<std::string>& problems) {
    ReadAloudSettings settings;
    const std::string mode = lines.size() > 0 ? trimmed(lines[0]) : "";
    if (!mode.empty() && !mode_named(mode, settings.mode))
        problems.push_back(at_line(1) + "\"" + mode + "\" is not key, auto or off; key is used");
    const std::string voice = lines.size() > 1 ? trimmed(lines[1]) : "";
    if (!voice.empty()) {
        if (voice_name_usable(voice))
            settings.voice.name = voice;
        else
            problems.push_back(at_line(2) + "\"" + voice + "\" is no voice name; " +
                               settings.voice.name + " is used");
    }
    const std::string rate = lines.size() > 2 ? trimmed(lines[2]) : "";
    if (!rate.empty() && !rate_from(rate, settings.voice.rate_wpm))
        problems.push_back(at_line(3) + "the rate must be a number from 80 to 450; " +
                           std::to_string(settings.voice.rate_wpm) + " is used");
    if (station_override != nullptr && *station_override != '\0' &&
        !mode_named(trimmed(station_override), settings.mode))
        problems.push_back(std::string("ZESTA_SPEECH: \"") + station_override +
                           "\" is not key, auto or off; it is ignored");
    return settings;
}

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
