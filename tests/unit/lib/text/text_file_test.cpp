// Loaded texts cut into lines, and the cursor stepped over them.
#include "lib/text/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/lib/text/text_of.h"

namespace zesta {
namespace {

TEST(TextFile, LinesForward) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF at the end gives a last empty line", "one\r\ntwo\r\n", {"one", "two", ""}},
        {"a last line without CR LF ends the text", "one\r\ntwo", {"one", "two"}},
        {"empty file", "", {""}},
        {"empty lines in between", "\r\n\r\nx", {"", "", "x"}},
        {"a NUL stops the splitting",
         std::string("a\r\nb\0c\r\nd\r\n", 11),
         {"a", "b", "d\r\n", ""}},
        {"a lone CR ends the line, its text runs on", "a\rb\r\nc", {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextFile file = text_of(c.content);
        EXPECT_EQ(text_lines(file), c.lines);
    }
}

TEST(TextFile, CrAfterAnEmbeddedNulStays) {
    TextFile file = text_of(std::string("a\r\nb\0c\r\nd", 9));
    EXPECT_EQ(file.text[1], '\0');
    EXPECT_EQ(file.text[6], '\r');
}

TEST(TextFile, StepsBackward) {
    TextFile file = text_of("one\r\ntwo\r\nthree\r\n");
    struct Case {
        const char* what;
        size_t from_offset;
        size_t lands_on;
    };
    const Case cases[] = {
        {"from the first line it stays", 0, 0}, {"from inside the first line", 2, 0},
        {"from the start of line 2", 5, 0},     {"from inside line 3", 12, 5},
        {"from the start of line 3", 10, 5},    {"from the empty last line", 17, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file.line = file.text + c.from_offset;
        EXPECT_EQ(text_file_prev_line(file), file.text + c.lands_on);
        EXPECT_EQ(file.line, file.text + c.lands_on);
    }
}

TEST(TextFile, StepsFromOutsideTheTextGiveNone) {
    TextFile file = text_of("one\r\ntwo");
    char outside[] = "\nx";
    for (char* position : {static_cast<char*>(nullptr), outside, file.text + file.length + 1}) {
        file.line = position;
        EXPECT_EQ(text_file_next_line(file), nullptr);
        EXPECT_EQ(file.line, nullptr);
        file.line = position;
        EXPECT_EQ(text_file_prev_line(file), nullptr);
    }
    // The end of the text is inside for stepping back (the empty last line)
    // but has no next line.
    file.line = file.text + file.length;
    EXPECT_EQ(text_file_next_line(file), nullptr);
    file.line = file.text + file.length;
    EXPECT_STREQ(text_file_prev_line(file), "one");
}

TEST(TextFile, RewindFreeAndLineNumbers) {
    TextFile file = text_of("a\r\nb\r\nc");
    text_file_next_line(file);
    EXPECT_EQ(text_file_line_number(file, file.line), 2);
    EXPECT_EQ(text_file_line_number(file, text_file_next_line(file)), 3);
    EXPECT_STREQ(text_file_rewind(file), "a");
    EXPECT_EQ(text_file_line_number(file, file.line), 1);
    text_file_free(file);
    EXPECT_EQ(file.text, nullptr);
    EXPECT_EQ(file.length, 0u);
    EXPECT_EQ(text_file_next_line(file), nullptr);
    EXPECT_EQ(text_file_line_number(file, nullptr), 0);
}

TEST(TextFile, PlainTextOverTheLimitIsDamaged) {
    std::vector<uint8_t> big(text_file_max_length + 1, 'x');
    TextFile file;
    EXPECT_EQ(text_file_from_bytes(file, big.data(), big.size()), TextLoadStatus::damaged);
    EXPECT_EQ(text_file_from_bytes(file, big.data(), big.size() - 1), TextLoadStatus::ok);
    EXPECT_EQ(file.length, text_file_max_length);
}

}  // namespace
}  // namespace zesta
