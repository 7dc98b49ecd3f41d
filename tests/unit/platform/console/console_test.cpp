// The text console against its screen dump: window, cursor, output, scroll
// and wrap, clear; the graphics-mode teletype on the framebuffer; the
// rendered picture.
#include "platform/console/console.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fonts/fonts.h"
#include "platform/video/video.h"

namespace {

// One dump row: its characters and its 80 attributes.
struct DumpRow {
    // Trailing blanks are absent, so an untouched row reads as an empty string. Each attribute is
    // two hex digits, which makes 160 characters for the 80 columns.
    std::string characters;
    std::string attributes;
};

// Splits the dump into its alternating lines, characters first and attributes second. The number
// of rows is left for the caller to check.
std::vector<DumpRow> dump_rows() {
    std::istringstream dump(pc::console_text_dump());
    std::vector<DumpRow> rows;
    DumpRow row;
    // The order of the two reads matches the dump. A characters line with no attributes line after
    // it ends the loop and is not added.
    while (std::getline(dump, row.characters) && std::getline(dump, row.attributes)) {
        rows.push_back(row);
    }
    return rows;
}

// 80 attributes: `base` everywhere, `attribute` in columns first..last (1-based).
std::string attributes(const std::string& base, int first = 0, int last = -1,
                       const std::string& attribute = "") {
    // The defaults 0 and -1 form an empty range, so the base fills the line. With "07", 1, 3, "1F"
    // the result is 1F three times, then 07 seventy-seven times.
    std::string line;
    for (int column = 1; column <= pc::console_columns; ++column) {
        line += column >= first && column <= last ? attribute : base;
    }
    return line;
}

// What one screen row must hold after a case has run, given in screen rows even when the case has
// set a window.
struct ExpectedRow {
    int row;  // 1-based
    std::string characters;
    // Spares the cases a full attribute string; the test expands it with attributes("07") before
    // comparing.
    std::string attributes;  // empty: white on black throughout
};

// One scenario: `run` drives the console from a freshly reset screen, and the rest states what
// must then be seen. `name` becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct ScreenCase {
    const char* name;
    std::function<void()> run;
    std::vector<ExpectedRow> rows;  // every other row is blank, white on black
    // Counted from 1 within the current window, not the screen. With a window starting at column
    // 11, one character written from its left edge leaves where_x at 2.
    int where_x, where_y;
};

class ConsoleText : public ::testing::TestWithParam<ScreenCase> {
  protected:
    // The console's state outlives a single test, so each case has to start from a reset window,
    // cursor, colours and screen.
    void SetUp() override { pc::console_text_mode(); }
};

// Compares all the rows and not just those the case lists, so output that strays outside a window
// fails too.
TEST_P(ConsoleText, DumpShowsTheScreen) {
    const ScreenCase& screen_case = GetParam();
    screen_case.run();
    const std::vector<DumpRow> rows = dump_rows();
    // An assertion and not an expectation, since the loop below indexes `rows` up to console_rows.
    ASSERT_EQ(rows.size(), static_cast<size_t>(pc::console_rows));
    for (int row = 1; row <= pc::console_rows; ++row) {
        // Starts as a blank row and is replaced if the case lists this row; were a row listed
        // twice, the later entry would win.
        ExpectedRow expected{row, "", ""};
        for (const ExpectedRow& given : screen_case.rows) {
            if (given.row == row) expected = given;
        }
        if (expected.attributes.empty()) expected.attributes = attributes("07");
        EXPECT_EQ(rows[row - 1].characters, expected.characters) << "row " << row;
        EXPECT_EQ(rows[row - 1].attributes, expected.attributes) << "row " << row;
    }
    EXPECT_EQ(pc::console_where_x(), screen_case.where_x);
    EXPECT_EQ(pc::console_where_y(), screen_case.where_y);
}

const std::string blue_white = attributes("1F");

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleText,
    ::testing::Values(ScreenCase{"CrLfStartsTheNextLine",
                                 [] { pc::console_write("ab\r\ncd"); },
                                 {{1, "ab", ""}, {2, "cd", ""}},
                                 3,
                                 2},
                      ScreenCase{"LfAloneKeepsTheColumn",
                                 [] { pc::console_write("ab\ncd"); },
                                 {{1, "ab", ""}, {2, "  cd", ""}},
                                 5,
                                 2},
                      ScreenCase{"CrReturnsToTheWindowEdge",
                                 [] {
                                     // The window spans columns 11 to 20, so ten blanks precede
                                     // the text. The carriage return goes back to column 11, where
                                     // X replaces only the a and leaves "bcd" standing.
                                     pc::console_window(11, 3, 20, 4);
                                     pc::console_write("abcd\rX");
                                 },
                                 {{3, "          Xbcd", ""}},
                                 2,
                                 1},
                      ScreenCase{"LongTextWrapsAtTheWindowEdge",
                                 [] {
                                     // Columns 10 to 14 hold five characters: "abcde" fills row 5
                                     // and "fgh" goes to row 6, leaving the cursor at window
                                     // column 4.
                                     pc::console_window(10, 5, 14, 6);
                                     pc::console_write("abcdefgh");
                                 },
                                 {{5, "         abcde", ""}, {6, "         fgh", ""}},
                                 4,
                                 2},
                      ScreenCase{"WindowScrollsAtItsBottom",
                                 [] {
                                     // Written before the window is set, on a row outside it, to
                                     // show that scrolling leaves the rest of the screen alone.
                                     pc::console_write("keep");
                                     pc::console_window(1, 2, 80, 3);
                                     pc::console_text_background(1);
                                     pc::console_text_colour(15);
                                     // The second line end comes on the window's last row and
                                     // pushes "one" out. Row 2 then holds "two" in 1F with its
                                     // unwritten cells still 07, while the row that scrolled in is
                                     // 1F over its full width, because it is filled with the
                                     // current attribute.
                                     pc::console_write("one\r\ntwo\r\nthree");
                                 },
                                 {{1, "keep", ""},
                                  {2, "two", attributes("07", 1, 3, "1F")},
                                  {3, "three", attributes("1F", 6, 80, "1F")}},
                                 6,
                                 2},
                      ScreenCase{"LastCellOfTheWindowScrollsIt",
                                 [] {
                                     // Six cells for six characters. The cursor moves on as soon
                                     // as the last cell is filled, so the window scrolls at once
                                     // without waiting for a seventh character: "def" moves up and
                                     // the cursor stands at the start of an empty second row.
                                     pc::console_window(1, 1, 3, 2);
                                     pc::console_write("abcdef");
                                 },
                                 {{1, "def", ""}},
                                 1,
                                 2},
                      ScreenCase{"ClearFillsTheWindowInTheCurrentBackground",
                                 [] {
                                     // Background 4 and colour 14 make the attribute 4E. The clear
                                     // must paint columns 5 to 8 of rows 2 and 3 and nothing else;
                                     // the x then shows that the cursor is at the window's top
                                     // left.
                                     pc::console_text_background(4);
                                     pc::console_text_colour(14);
                                     pc::console_window(5, 2, 8, 3);
                                     pc::console_clear();
                                     pc::console_write("x");
                                 },
                                 {{2, "    x", attributes("07", 5, 8, "4E")},
                                  {3, "", attributes("07", 5, 8, "4E")}},
                                 2,
                                 1},
                      ScreenCase{"GotoIsRelativeToTheWindow",
                                 [] {
                                     // Both origins count from 1, so window position (2, 3) is
                                     // screen column 5 + 2 - 1 = 6 and row 3 + 3 - 1 = 5.
                                     pc::console_window(5, 3, 20, 10);
                                     pc::console_goto(2, 3);
                                     pc::console_write("x");
                                 },
                                 {{5, "     x", ""}},
                                 3,
                                 3},
                      ScreenCase{"GotoOutsideTheWindowIsIgnored",
                                 [] {
                                     // The window is 16 columns by 8 rows, so 17 and 9 are the
                                     // first values past its edges. The largest int would overflow
                                     // if the window's origin were added before the range check.
                                     // The x lands where the one valid call, (3, 2), put the
                                     // cursor: screen column 7, row 4.
                                     pc::console_window(5, 3, 20, 10);
                                     pc::console_goto(3, 2);
                                     pc::console_goto(17, 1);
                                     pc::console_goto(1, 9);
                                     pc::console_goto(0, 1);
                                     pc::console_goto(2147483647, 2147483647);
                                     pc::console_write("x");
                                 },
                                 {{4, "      x", ""}},
                                 4,
                                 2},
                      ScreenCase{"ImpossibleWindowIsIgnored",
                                 [] {
                                     // Moves the cursor off the top left first, so that x at (3,
                                     // 4) shows that the refused calls changed neither the window
                                     // nor the cursor. They have the right edge left of the left
                                     // one, a column past 80 and a row 0.
                                     pc::console_goto(3, 4);
                                     pc::console_window(10, 5, 9, 6);
                                     pc::console_window(1, 1, 81, 25);
                                     pc::console_window(1, 0, 80, 25);
                                     pc::console_write("x");
                                 },
                                 {{4, "  x", ""}},
                                 4,
                                 4},
                      ScreenCase{"BackspaceStopsAtTheWindowEdge",
                                 [] {
                                     // Two backspaces reach the window's left edge and the third
                                     // has no effect. Backspace moves without erasing, so X
                                     // replaces the a while the b stays.
                                     pc::console_window(3, 1, 80, 1);
                                     pc::console_write("ab\b\b\bX");
                                 },
                                 {{1, "  Xb", ""}},
                                 2,
                                 1},
                      ScreenCase{"TextModeResetsWindowColoursAndScreen",
                                 [] {
                                     // Leaves a blue block and a small window behind. After the
                                     // reset the x must appear at screen column 1 in 07, and the
                                     // block must be gone.
                                     pc::console_text_background(1);
                                     pc::console_window(2, 2, 5, 5);
                                     pc::console_clear();
                                     pc::console_text_mode();
                                     pc::console_write("x");
                                 },
                                 {{1, "x", ""}},
                                 2,
                                 1},
                      ScreenCase{"PrintEndsLinesAsDosOutputDoes",
                                 [] {
                                     // console_print turns each "\n" into a carriage return and
                                     // line feed, so b starts at column 1; console_write would
                                     // have kept the column.
                                     pc::console_text_attribute(0x1F);
                                     pc::console_print("a\nb\n");
                                 },
                                 {{1, "a", attributes("07", 1, 1, "1F")},
                                  {2, "b", attributes("07", 1, 1, "1F")}},
                                 1,
                                 3},
                      ScreenCase{"OtherCharactersDumpReadably",
                                 [] { pc::console_write("\xDA\xC4\xBF\xB3\xDB\x82"); },
                                 {{1, "+-+|#e", ""}},
                                 7,
                                 1}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// The attribute holds the background in its high four bits and the foreground in its low four:
// background 1 and colour 15 give 0x1F. Setting one part must keep the other, while
// console_text_attribute replaces both.
TEST(ConsoleColours, ColourAndBackgroundMakeTheAttribute) {
    pc::console_text_mode();
    EXPECT_EQ(pc::console_attribute(), 0x07);
    pc::console_text_colour(15);
    pc::console_text_background(1);
    EXPECT_EQ(pc::console_attribute(), 0x1F);
    pc::console_text_colour(0x14);  // only the low four bits are the colour
    EXPECT_EQ(pc::console_attribute(), 0x14);
    pc::console_text_attribute(0x70);
    EXPECT_EQ(pc::console_attribute(), 0x70);
}

// Checks single pixels of the picture, whose words hold alpha, red, green and blue from the
// highest byte down.
TEST(ConsoleRender, PictureIsTextColoursWithTheCursor) {
    pc::console_text_mode();
    pc::console_text_background(1);
    pc::console_text_colour(14);
    pc::console_clear();
    // 80 columns of 8 pixels by 25 rows of 16. The zeros equal none of the expected colours, so a
    // pixel that was never drawn is noticed.
    std::vector<uint32_t> picture(640 * 400, 0);
    pc::console_render_rgba(picture.data());
    EXPECT_EQ(picture[0], 0xFF0000AAu);                // blue background
    EXPECT_EQ(picture[639 + 399 * 640], 0xFF0000AAu);  // the last pixel
    EXPECT_EQ(picture[13 * 640], 0xFFFFFF55u);         // cursor in yellow, top left
    // With the cursor hidden, the same pixel must return to the background, which shows that the
    // yellow came from the cursor and not from the cell.
    pc::console_set_cursor(pc::CursorShape::hidden);
    pc::console_render_rgba(picture.data());
    EXPECT_EQ(picture[13 * 640], 0xFF0000AAu);

    // A glyph's set pixels are drawn in the cell's foreground.
    pc::console_goto(3, 2);
    // Position (3, 2) is the third column of the second row, so the cell's top left pixel is at
    // (16, 16); this gives the offsets in the loop below.
    pc::console_write("A");
    pc::console_render_rgba(picture.data());
    const uint8_t* glyph = pc::font_8x16_glyph('A');
    int set_rows = 0;
    for (int y = 0; y < 16; ++y) set_rows += glyph[y] != 0;
    // A blank glyph would let the comparison below pass with nothing but background pixels.
    ASSERT_GT(set_rows, 4) << "the 8x16 font is missing";
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The highest bit is the leftmost pixel: a row of 0x18 lights x = 3 and x = 4.
            const bool set = (glyph[y] & (0x80 >> x)) != 0;
            EXPECT_EQ(picture[(16 + y) * 640 + 16 + x], set ? 0xFFFFFF55u : 0xFF0000AAu);
        }
    }
}

TEST(ConsoleDirty, ChangesAreMarkedForTheBackends) {
    pc::console_text_mode();
    // Discards the mark left by earlier changes. Taking the mark also clears it, so the next call
    // must return false.
    pc::console_take_dirty();
    EXPECT_FALSE(pc::console_take_dirty());
    pc::console_write("x");
    EXPECT_TRUE(pc::console_take_dirty());
    EXPECT_FALSE(pc::console_take_dirty());
    // A change of cursor shape alone must cause a redraw, although no cell of the text has
    // changed.
    pc::console_set_cursor(pc::CursorShape::hidden);
    EXPECT_TRUE(pc::console_take_dirty());
}

// The surrounding quotes are part of the result. Carriage return, line feed and tab get their
// short escapes, and the control byte 1 is written as \x01.
TEST(ConsoleQuoted, EscapesQuotesBackslashesAndControls) {
    EXPECT_EQ(pc::console_quoted("a \"b\" C:\\X\r\n\t\x01"),
              "\"a \\\"b\\\" C:\\\\X\\r\\n\\t\\x01\"");
}

}  // namespace
