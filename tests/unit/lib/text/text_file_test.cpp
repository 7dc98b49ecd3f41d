// Loaded texts cut into lines, and the cursor stepped over them.
#include "lib/text/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lib/text/pack.h"
#include "tests/unit/lib/text/text_of.h"

namespace zesta {
namespace {

// A line's text ends where its CR was turned into a NUL, but the next line starts after an LF.
// That is why "a\rb\r\nc" gives "a" and then "c", with "b" in neither. After an embedded NUL the
// CRs are left alone, so "d" keeps its CR LF, yet the steps still find the line.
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

// PRINTER.CFG's device: "PRN " is the printer, not a file named "PRN ".
TEST(TextFile, TheFirstNameLeavesTheBlanksAroundIt) {
    // Blanks and tabs go from both ends of the first line, while those inside a name stay. A blank
    // first line gives an empty name; the second line is not tried.
    const std::pair<std::string, std::string> cases[] = {
        {"PRN \r\nsecond", "PRN"},
        {" \tLPT1\t \r\n", "LPT1"},
        {"OUT FILE.TXT", "OUT FILE.TXT"},
        {"   \r\nPRN", ""},
        {"", ""},
    };
    for (const auto& [content, name] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(text_file_first_name(text_of(content)), name);
    }
}

TEST(TextFile, CrAfterAnEmbeddedNulStays) {
    TextFile file = text_of(std::string("a\r\nb\0c\r\nd", 9));
    // Offset 1 held the first CR, which became the line's terminator; offset 6 is the CR behind
    // the NUL at offset 4.
    EXPECT_EQ(file.text[1], '\0');
    EXPECT_EQ(file.text[6], '\r');
}

// The lines start at offsets 0, 5 and 10, and the empty last one at 17. Cutting writes over the
// CRs without moving anything, so offsets in the source text hold in the loaded one.
TEST(TextFile, StepsBackward) {
    TextFile file = text_of("one\r\ntwo\r\nthree\r\n");
    struct Case {
        const char* what;
        size_t from_offset;
        size_t lands_on;
    };
    // From inside a line the step goes to the line before, not to the start of its own: 12 lies in
    // "three" and lands on 5.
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
    // The foreign buffer starts with an LF, so a step that searched for a line end without
    // checking the position first would find "x" there. The last position lies one past the end
    // position, which itself still counts as inside.
    for (char* position : {static_cast<char*>(nullptr), outside, file.text + file.length + 1}) {
        file.line = position;
        EXPECT_EQ(text_file_next_line(file), nullptr);
        EXPECT_EQ(file.line, nullptr);
        // The failed step has set the cursor to null, so the position is put back before the other
        // direction is tried.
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

// Line numbers start at 1, and 0 stands for no line. A freed record can still be asked for its
// next line and gives none.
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
    // One buffer serves both sides of the limit: all of it is one byte too long, and without its
    // last byte it fits exactly.
    std::vector<uint8_t> big(text_file_max_length + 1, 'x');
    TextFile file;
    EXPECT_EQ(text_file_from_bytes(file, big.data(), big.size()), TextLoadStatus::damaged);
    EXPECT_EQ(text_file_from_bytes(file, big.data(), big.size() - 1), TextLoadStatus::ok);
    EXPECT_EQ(file.length, text_file_max_length);
}

TEST(TextFile, LoneLineFeedsGetTheLimitAfterTheirCarriageReturns) {
    // Each LF costs one byte more: a text that fits only with LF ends is damaged.
    std::string bytes(text_file_max_length - 1, 'x');
    // One byte under the limit plus the CR added for this LF comes to exactly the limit; the
    // second LF below takes it one over.
    bytes[10] = '\n';
    TextFile file;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(text_file_from_bytes(file, data, bytes.size()), TextLoadStatus::ok);
    bytes[20] = '\n';
    EXPECT_EQ(text_file_from_bytes(file, data, bytes.size()), TextLoadStatus::damaged);
}

// A file that cannot be opened gives an empty string here, so the caller has to check what it got.
// Binary mode keeps the CR LF pairs as they are on disk.
std::string lesson_file(const std::string& name) {
    std::ifstream in(std::string(ZESTA_SOURCE_DIR) + "/lessons/demo/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string packed(const std::string& text) {
    PackResult result = pack_text(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // ASSERT_EQ returns without a value, so it cannot stand in a function that returns a string.
    EXPECT_EQ(result.status, PackStatus::ok);
    return std::string(result.file.begin(), result.file.end());
}

// The same file with every line end LF alone, or every second one.
std::string with_line_ends(const std::string& crlf, bool every_one) {
    std::string out;
    bool drop = true;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        // Only a CR directly before an LF counts as a line end; a lone CR is copied like any other
        // character.
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') {
            if (drop) continue;
            if (!every_one) drop = !drop;
        }
        if (crlf[i] == '\n' && !every_one) drop = !drop;
        out += crlf[i];
    }
    return out;
}

TEST(TextFile, LfAndMixedLineEndsReadAsTheirCrLfCopies) {
    for (const std::string name :
         {"DIRECTOR.CFG", "PRINTER.CFG", "wp.cfg", "title", "PARAGRAF.LSN", "food.thm"}) {
        const std::string crlf = lesson_file(name);
        // This also catches a lesson file that could not be read, since an empty string has no CR
        // LF.
        ASSERT_NE(crlf.find("\r\n"), std::string::npos) << name;
        TextFile reference = text_of(crlf);
        const std::vector<std::string> expected = text_lines(reference);
        for (const std::string& variant :
             {with_line_ends(crlf, true), with_line_ends(crlf, false), "\xEF\xBB\xBF" + crlf}) {
            // A variant equal to the original would make the comparisons below prove nothing.
            EXPECT_NE(variant, crlf);
            TextFile plain = text_of(variant);
            EXPECT_EQ(text_lines(plain), expected) << name;
            if (variant[0] == '\xEF') continue;  // the mark is no 7-bit text to pack
            // Packed texts go through the same treatment of line ends after unpacking, so the
            // lines must agree here too.
            TextFile unpacked = text_of(packed(variant));
            EXPECT_EQ(text_lines(unpacked), expected) << name;
        }
    }
}

TEST(TextFile, CrOnlyStaysOneLineAndAMarkIsSkippedOnlyAtTheStart) {
    TextFile cr_only = text_of("one\rtwo\r");
    // No LF follows, so there is no second line; the text after the first CR is in the record but
    // not reached by stepping.
    EXPECT_EQ(text_lines(cr_only), (std::vector<std::string>{"one"}));
    // Later in the file the mark's bytes are a character of a UTF-8 text,
    // one that the PC set has no byte for.
    TextFile later = text_of(
        "a\r\n\xEF\xBB\xBF"
        "b");
    // The three bytes are one character and so give one "?", not three.
    EXPECT_EQ(text_lines(later), (std::vector<std::string>{"a", "?b"}));
}

// The choice is made for the whole text: if all of it is valid UTF-8, each character becomes its
// code page 437 byte, such as C3 A9 to 82, or "?" where there is none. In the last case C3 A9
// would be valid alone, but the stray 82 leaves all three bytes as they are. Literals are split
// where a letter such as "a" or "C" would otherwise be read as part of the hex escape before it.
TEST(TextFile, Utf8TextsReadAsTheirPcCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"with the mark", "\xEF\xBB\xBF" "Caf\xC3\xA9\r\nZo\xC3\xAB",
         {"Caf\x82", "Zo\x89"}},
        {"without the mark, LF ends", "na\xC3\xAFve\n\xC3\x91" "and\xC3\xBA 3 \xC2\xA3\n",
         {"na\x8Bve", "\xA5" "and\xA3 3 \x9C", ""}},
        {"box drawing", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97", {"\xC9\xCD\xBB"}},
        {"a character the PC set lacks", "5 \xE2\x82\xAC", {"5 ?"}},
        {"the mark on plain ASCII", "\xEF\xBB\xBF" "abc", {"abc"}},
        {"code page 437 bytes stay", "Caf\x82\r\nStra\xE1" "e", {"Caf\x82", "Stra\xE1" "e"}},
        {"a stray UTF-8 lead among PC bytes", "\xC3\xA9\x82", {"\xC3\xA9\x82"}},
    };
    for (const Case& c : cases) {
        TextFile file = text_of(c.bytes);
        EXPECT_EQ(text_lines(file), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace zesta
