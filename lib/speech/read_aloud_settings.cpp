/*
 * Turns the bytes of SPEECH.CFG and the station's override into settings, without opening a file
 * or changing the program's own settings. The bytes are cut into at most three lines, and each
 * line is then trimmed and checked by itself. A setting starts at its default and changes only
 * when its check passes, so a bad line costs that one setting and adds one problem.
 */
#include "lib/speech/read_aloud_settings.h"

#include <cctype>
#include <string>

#include "lib/text/text_file.h"

namespace zesta {

namespace {

constexpr const char* file_name = "SPEECH.CFG";
// Both limits are allowed values: 80 and 450 pass, 79 and 451 do not.
constexpr int min_rate = 80, max_rate = 450;
constexpr std::size_t max_voice_length = 40;

// Text of nothing but blanks comes back empty, which the file's lines treat as "not given".
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Only the first word is lowered, so the second must be passed in lower case: "AUTO" matches
// "auto", but not the other way round.
bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// The mode is written only on a match, so the value the caller already holds survives an unknown
// word.
bool mode_named(std::string_view name, ReadAloudMode& mode) {
    if (same_word(name, "key"))
        mode = ReadAloudMode::key;
    else if (same_word(name, "auto"))
        mode = ReadAloudMode::automatic;
    else if (same_word(name, "off"))
        mode = ReadAloudMode::off;
    else
        return false;
    return true;
}

// espeak-ng voice names: letters, digits and - + _ (the name goes to the
// library as it stands).
bool voice_name_usable(const std::string& name) {
    // An empty name would pass both tests, so the caller sorts that out before asking.
    if (name.size() > max_voice_length) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '-' && c != '+' && c != '_') return false;
    return true;
}

bool rate_from(const std::string& text, int& rate) {
    // Three characters at most keep the value under 1000, so it cannot overflow. "95" becomes 9,
    // then 9 * 10 + 5 = 95, and passes; "-90" stops at its sign. The caller's rate is untouched on
    // failure.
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

// at_line(3) gives "SPEECH.CFG:3: ".
std::string at_line(int number) { return std::string(file_name) + ":" + std::to_string(number) + ": "; }

}  // namespace

ReadAloudSettings read_aloud_settings_from(const std::vector<std::string>& lines,
                                           const char* station_override,
                                           std::vector<std::string>& problems) {
    ReadAloudSettings settings;
    // A missing line and a blank one both end up empty here, which keeps the default and reports
    // nothing.
    const std::string mode = lines.size() > 0 ? trimmed(lines[0]) : "";
    // The message can name key because a failed match leaves the default mode standing.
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

std::vector<std::string> read_aloud_lines_from(const uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    TextFile file;
    if (text_file_from_bytes(file, data, size) != TextLoadStatus::ok) return lines;
    // Each line is copied into a string of its own, since the text it points into is freed below.
    for (char* line = text_file_rewind(file); line != nullptr && lines.size() < 3;
         line = text_file_next_line(file))
        lines.emplace_back(line);
    text_file_free(file);
    return lines;
}

}  // namespace zesta
