// The texts read aloud: a window's lines as UTF-8, the SSML espeak-ng gets,
// the trace line, and the WAV form of a recorded utterance.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/speech/speech_text.h"
#include "platform/speech/wav_file.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SpeechText, BackslashesEndLinesAndEmptyLinesAreDropped) {
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"Press SPACE.", {"Press SPACE."}},
        {"One\\Two", {"One", "Two"}},
        {"One\\\\Two\\", {"One", "Two"}},  // an empty line is no second pause
        {"  lots   of\tblanks  ", {"lots of blanks"}},
        {"\x1f\\ \\", {}},  // nothing to say
        {"caf\x82 na\xa8ve", {"caf\xc3\xa9 na\xc2\xbfve"}},  // code page 437 to UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(pc::speech_lines(c.text), c.lines) << c.text;
}

TEST(SpeechText, SsmlEscapesTheTextAndPausesBetweenLines) {
    // The pause stands between lines only, never after the last one, so two lines give one break
    // tag. The ampersand and the less-than sign must be escaped or they would be read as markup.
    EXPECT_EQ(pc::speech_ssml({"Tom & Jerry <3", "next"}),
              "Tom &amp; Jerry &lt;3<break time=\"400ms\"/>next");
    // No lines give an empty string, not empty markup.
    EXPECT_EQ(pc::speech_ssml({}), "");
}

TEST(SpeechText, TheTraceQuotesEachLine) {
    // Without the C++ escaping the result reads speak "Say \"hi\"" "a\\b": quotes and backslashes
    // inside a line get a backslash, so the end of each quoted line stays clear.
    EXPECT_EQ(pc::speech_trace_line({"Say \"hi\"", "a\\b"}), "speak \"Say \\\"hi\\\"\" \"a\\\\b\"");
}

TEST(SpeechWav, TheHeaderDescribes16BitMonoAtTheRate) {
    const std::string bytes = pc::wav_bytes({0, 1000, -1000}, 22050);
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // The fields are copied out with memcpy, which needs no alignment and takes them in the host's
    // byte order; WAV numbers are little-endian, so the values match on a little-endian host.
    uint32_t riff_size, rate, data_size;
    uint16_t format, channels, bits;
    std::memcpy(&riff_size, bytes.data() + 4, 4);
    std::memcpy(&format, bytes.data() + 20, 2);
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&rate, bytes.data() + 24, 4);
    std::memcpy(&bits, bytes.data() + 34, 2);
    std::memcpy(&data_size, bytes.data() + 40, 4);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36 of header plus 3 samples of 2 bytes.
    EXPECT_EQ(riff_size, 36u + 6u);
    EXPECT_EQ(format, 1);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(data_size, 6u);
    int16_t last;
    // The third sample starts at 44 + 2 * 2 = 48; a negative value shows that the sign survives.
    std::memcpy(&last, bytes.data() + 48, 2);
    EXPECT_EQ(last, -1000);
}

}  // namespace
