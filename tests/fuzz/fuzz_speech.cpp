// SPEECH.CFG's bytes through the settings reader, and the same bytes as a
// window's text read aloud (lines, SSML, trace).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lib/speech/read_aloud_settings.h"
#include "platform/speech/speech_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> problems;
    zesta::read_aloud_settings_from(zesta::read_aloud_lines_from(data, size), nullptr, problems);
    const std::vector<std::string> lines =
        pc::speech_lines(std::string_view(reinterpret_cast<const char*>(data), size));
    pc::speech_ssml(lines);
    pc::speech_trace_line(lines);
    return 0;
}
