// SPEECH.CFG's three lines and the station's ZESTA_SPEECH.
#include "lib/speech/read_aloud_settings.h"

#include <gtest/gtest.h>

namespace {

using zesta::ReadAloudMode;

// One configuration and what it must give: the file's lines, the station's value (nullptr when it
// is not set), then the expected mode, voice, rate and messages.
struct Case {
    std::vector<std::string> lines;
    const char* station;
    ReadAloudMode mode;
    const char* voice;
    int rate;
    std::vector<std::string> problems;
};

TEST(ReadAloudSettings, LinesGiveModeVoiceAndRateAndBadOnesTheirDefaults) {
    // The rows take the rate at both ends, 80 and 450, and just outside at 79, which falls back to
    // 150 with a message. An empty voice line takes the default silently, a malformed one is
    // reported. A good station value wins over the first line; a bad one leaves that line's mode
    // standing.
    const Case cases[] = {
        {{}, nullptr, ReadAloudMode::key, "en-us", 150, {}},
        {{"auto", "es", "200"}, nullptr, ReadAloudMode::automatic, "es", 200, {}},
        {{" OFF \r"}, nullptr, ReadAloudMode::off, "en-us", 150, {}},
        {{"key", "", "80"}, nullptr, ReadAloudMode::key, "en-us", 80, {}},
        {{"key", "en", "450"}, "auto", ReadAloudMode::automatic, "en", 450, {}},
        {{"auto"}, "off", ReadAloudMode::off, "en-us", 150, {}},
        {{"loud"}, nullptr, ReadAloudMode::key, "en-us", 150,
         {"SPEECH.CFG:1: \"loud\" is not key, auto or off; key is used"}},
        {{"key", "en;rm -rf", "79"}, nullptr, ReadAloudMode::key, "en-us", 150,
         {"SPEECH.CFG:2: \"en;rm -rf\" is no voice name; en-us is used",
          "SPEECH.CFG:3: the rate must be a number from 80 to 450; 150 is used"}},
        {{"key", "en", "1500"}, "sometimes", ReadAloudMode::key, "en", 150,
         {"SPEECH.CFG:3: the rate must be a number from 80 to 450; 150 is used",
          "ZESTA_SPEECH: \"sometimes\" is not key, auto or off; it is ignored"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const zesta::ReadAloudSettings settings =
            zesta::read_aloud_settings_from(c.lines, c.station, problems);
        const std::string name = c.lines.empty() ? "(no file)" : c.lines[0];
        EXPECT_EQ(settings.mode, c.mode) << name;
        EXPECT_EQ(settings.voice.name, c.voice) << name;
        EXPECT_EQ(settings.voice.rate_wpm, c.rate) << name;
        // Comparing the whole list also catches an extra message or a changed order.
        EXPECT_EQ(problems, c.problems) << name;
    }
}

}  // namespace
