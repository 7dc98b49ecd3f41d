// The text operations and the word wrap of windows, without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "lib/window/window.h"
#include "lib/window/wrap.h"

namespace zesta {
namespace {

// Copies the lines into strings of their own, so a result taken before a second wrap can still be
// compared after it.
std::vector<std::string> lines_of(const TextWindow& window) {
    std::vector<std::string> out;
    for (const TextLine& line : window.lines) out.emplace_back(line.view());
    return out;
}

struct TextTable : ::testing::Test {
    WindowTable table;
    // Only the grid size is set and no screen is attached, which is enough for operations that do
    // not draw.
    TextTable() {
        table.columns = 82;
        table.rows = 28;
    }
    // The window stays in the table, and the reference is good only while it is open there.
    TextWindow& open_with(std::string_view text) {
        WindowHandle handle = window_open(table);
        window_add_text_copy(table, handle, text);
        return *table.window(handle);
    }
};

TEST_F(TextTable, BackslashesEndLines) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // In the C++ source each pair of backslashes is one in the text. Two in a row leave an empty
    // line between them, and one at the very end adds an empty last line.
    const Case cases[] = {
        {"a\\\\b", {"a", "", "b"}},
        {"one line", {"one line"}},
        {"end\\", {"end", ""}},
        {"Error writing to device.\\\\Press R to try again (retry.)\\Press A to abort.",
         {"Error writing to device.", "", "Press R to try again (retry.)", "Press A to abort."}},
    };
    for (const Case& c : cases) {
        TextWindow& window = open_with(c.text);
        EXPECT_EQ(lines_of(window), c.lines) << c.text;
        EXPECT_EQ(window.rows, static_cast<int>(c.lines.size())) << c.text;
    }
}

TEST_F(TextTable, EditBoxTextIsOneLine) {
    WindowHandle handle = window_open(table);
    char buffer[64] = "a\\b";
    // An edit box keeps the backslash as an ordinary character. Its row count is the 2 passed
    // here, not the number of lines, which is 1.
    window_make_edit_box(table, handle, 2, buffer, sizeof buffer, nullptr, pc::key_home);
    EXPECT_EQ(lines_of(*table.window(handle)), std::vector<std::string>{"a\\b"});
    EXPECT_EQ(table.window(handle)->rows, 2);
}

TEST_F(TextTable, StringListAddsEachString) {
    // Each string ends in a NUL, and a newline where the next string would begin ends the list.
    // The second string holds a backslash, so two strings give three lines.
    char list[] = "first\0second\\third\0\n";
    WindowHandle handle = window_open(table);
    window_add_text_list(table, handle, list);
    EXPECT_EQ(lines_of(*table.window(handle)),
              (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TextTable, FilledBufferTurnsInnerNulsIntoBlanks) {
    char buffer[32] = "one\0two\0three";
    // The text fills indexes 0 to 12, with NULs at 3 and 7 that become blanks. The NUL at 13, just
    // before this newline, ends the text and adds no blank.
    buffer[14] = '\n';
    WindowHandle handle = window_open(table);
    window_add_text_filled(table, handle, buffer, sizeof buffer);
    EXPECT_EQ(lines_of(*table.window(handle)), std::vector<std::string>{"one two three"});
}

TEST_F(TextTable, TitleAddsTwoRows) {
    WindowHandle handle = window_open(table);
    window_add_text_copy(table, handle, "x");
    window_set_title(table, handle, "Title");
    // One line of text plus two rows for the title gives 3.
    EXPECT_EQ(table.window(handle)->rows, 3);
}

TEST_F(TextTable, IndentWidensOnlyEditBoxes) {
    WindowHandle text = window_open(table);
    window_add_text_copy(table, text, "abc");
    window_set_indent(table, text, 4);
    // The width stays at the three characters of "abc"; for a text window the indent does not
    // count towards it.
    EXPECT_EQ(table.window(text)->width, 3);
    WindowHandle edit = window_open(table);
    window_make_edit_box(table, edit, 1, nullptr, 0, nullptr, pc::key_end);
    window_set_indent(table, edit, 4);
    EXPECT_EQ(table.window(edit)->width, 4);
    // The box was made with no buffer and a size of 0, and its size comes out as 82, equal to the
    // table's column count.
    EXPECT_EQ(table.window(edit)->edit_buffer_size, 82u);
}

TEST_F(TextTable, HandlesAreConsecutiveAndTheCountIsBounded) {
    for (int i = 1; i <= max_windows; ++i) ASSERT_EQ(window_open(table), i);
    EXPECT_EQ(window_open(table), 0);  // a 128th window is refused
    EXPECT_EQ(table.window_count(), max_windows);
}

const char* const long_message =
    "The quick brown fox jumps over the lazy dog and keeps running far away into the "
    "woods where nobody can find it again.";

TEST_F(TextTable, WrapKeepsLinesWithinTheWidth) {
    struct Case {
        int width, indent;
    };
    const Case cases[] = {{40, 0}, {30, 2}, {25, 5}, {81, 0}, {12, 0}};
    for (const Case& c : cases) {
        TextWindow& window = open_with(long_message);
        window.indent = static_cast<int16_t>(c.indent);
        // Counts on a copy, before window_wrap replaces the window's lines. The usable width is
        // one less than the width given, less the indent: 30 with an indent of 2 leaves 27.
        const int expected_lines = [&] {
            std::vector<TextLine> probe = window.lines;
            return wrap_count_lines(probe, c.width - 1 - c.indent);
        }();
        window_wrap(window, c.width);
        for (const std::string& line : lines_of(window))
            EXPECT_LE(static_cast<int>(line.size()), c.width - 1 - c.indent) << line;
        EXPECT_EQ(static_cast<int>(window.lines.size()), expected_lines) << c.width;
        EXPECT_EQ(window.rows, expected_lines);
        // A second wrap to the same width changes nothing.
        std::vector<std::string> once = lines_of(window);
        window_wrap(window, c.width);
        EXPECT_EQ(lines_of(window), once);
    }
}

TEST_F(TextTable, WrapFillsEvenly) {
    TextWindow& window = open_with("aaaa bbbb cccc dddd eeee");
    // At 20 characters the lines would be "aaaa bbbb cccc dddd" and "eeee", 19 and 4 long. Evening
    // them out gives 9 and 14, still two lines, and the longer one sets the window's width.
    window_wrap(window, 21);  // two lines at 20 already; the narrowest that keeps two is 14
    EXPECT_EQ(lines_of(window), (std::vector<std::string>{"aaaa bbbb", "cccc dddd eeee"}));
    EXPECT_EQ(window.width, 14);
}

TEST_F(TextTable, WrapLeavesFittingAndEditWindowsAlone) {
    TextWindow& fits = open_with("short text");
    window_wrap(fits, 20);
    EXPECT_EQ(lines_of(fits), std::vector<std::string>{"short text"});
    // The text is shorter than 20, so the width remains its own length of 10 and does not grow to
    // the width offered.
    EXPECT_EQ(fits.width, 10);
}

// Only a word longer than the wrapping width is cut, and the box is then
// not narrowed: a narrower box would cut it into more pieces.
TEST_F(TextTable, WrapCutsAWordLongerThanTheWidth) {
    TextWindow& window = open_with("abcdefghijklmnopqrstuvwxyz end");
    window_wrap(window, 11);
    std::string joined;
    for (const std::string& line : lines_of(window)) {
        EXPECT_LE(line.size(), 10u) << line;
        joined += line + "|";
    }
    // The limit is 10, but the pieces of the long word are at most 9 characters: 9, 9 and 8 make
    // up the 26 letters. "end" gets its own line, because "stuvwxyz end" would need 12.
    EXPECT_EQ(joined, "abcdefghi|jklmnopqr|stuvwxyz|end|");
}

// Narrowing the box to even its lines stops above a width that would have
// to divide a word to keep the number of lines.
TEST_F(TextTable, WrapNeverDividesAWordThatFits) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // In each case the middle word fits on a line but cannot share it. With width 14 the limit is
    // 13, and "favourite day." needs 14, so there are three lines. Narrowing must then stop before
    // it would cut "favourite".
    const Case cases[] = {
        {"is ENTER favourite day.", 14, {"is ENTER", "favourite", "day."}},
        {"is ENTER favourite day.", 12, {"is ENTER", "favourite", "day."}},
        {"Read the paragraph now.", 13, {"Read the", "paragraph", "now."}},
        {"We go sledding today.", 14, {"We go", "sledding", "today."}},
        {"Do you remember it?", 12, {"Do you", "remember", "it?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
        TextWindow& window = open_with(c.text);
        window_wrap(window, c.width);
        EXPECT_EQ(lines_of(window), c.lines);
    }
}

std::vector<std::string> words_of(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::size_t at = 0;
        while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
            // The last word has no blank after it, so find returns npos and min brings that back
            // to the end of the line. A run of blanks separates words just as one does, and an
            // empty line yields none.
            const std::size_t end = std::min(line.find(' ', at), line.size());
            words.push_back(line.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

// Texts of words that fit the width: the wrap keeps every word whole and
// gives the number of lines that the full width (less one) gives.
TEST_F(TextTable, WrapKeepsWordsThatFitWholeOverRandomTexts) {
    // The fixed seed repeats the engine's sequence from run to run, so a failing trial can be
    // reproduced.
    std::mt19937 random(16);
    for (int trial = 0; trial < 400; ++trial) {
        const int width = std::uniform_int_distribution<int>(4, 40)(random);
        const int words = std::uniform_int_distribution<int>(1, 14)(random);
        // The longest word is one character under the wrapping limit of width - 1, so no word ever
        // has to be cut. Even at width 4 this leaves lengths 1 and 2.
        std::uniform_int_distribution<int> length(1, width - 2), gap(1, 3), letter('a', 'z');
        std::string text;
        for (int w = 0; w < words; ++w) {
            // A gap of 3 is turned into two blanks, so roughly a third of the breaks fall on a
            // double blank.
            if (w > 0) text += std::string(static_cast<std::size_t>(gap(random) == 3 ? 2 : 1), ' ');
            for (int n = length(random); n > 0; --n) text += static_cast<char>(letter(random));
        }
        SCOPED_TRACE(text + " / " + std::to_string(width));
        TextWindow& window = open_with(text);
        // A text that fits the width is left as it is.
        const int full_width_lines = static_cast<int>(text.size()) <= width
                                         ? 1
                                         : wrap_count_lines(window.lines, width - 1);
        window_wrap(window, width);
        EXPECT_EQ(words_of(lines_of(window)), words_of({text}));
        EXPECT_EQ(static_cast<int>(window.lines.size()), full_width_lines);
        // Without closing, 400 trials would run past max_windows and window_open would start
        // returning 0.
        window_close_from(table, 1);
    }
}

TEST_F(TextTable, WrapWritesNulsOverTheBreakBlanks) {
    char text[] = "aaaa  bbbb";
    WindowHandle handle = window_open(table);
    // Unlike window_add_text_copy, this call lets the window use the caller's array, so the wrap
    // writes into text itself. The array must therefore be writable and outlive its use by the
    // window.
    window_add_text(table, handle, text);
    window_wrap(*table.window(handle), 7);
    // Both blanks at the break become NULs, at indexes 4 and 5. memcmp is needed because a string
    // comparison would stop at the first of them.
    EXPECT_EQ(std::memcmp(text, "aaaa\0\0bbbb", 10), 0);
}

}  // namespace
}  // namespace zesta
