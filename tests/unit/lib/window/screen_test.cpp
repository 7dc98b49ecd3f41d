// Screen set-up and windows on the headless screen: placement edge cases,
// colours, saved backgrounds, the stack of handles and the screen dump.
#include <algorithm>
#include <string>

#include "lib/window/window_draw.h"
#include "lib/window/window_dump.h"
#include "lib/window/window_object.h"
#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

using WindowScreen = ScreenTest;

// Opens the next handle and gives it text, without showing it. A backslash in the text starts a
// new line, so "A message\\over it" makes two rows.
WindowHandle message(WindowTable& table, const char* text) {
    WindowHandle handle = window_open(table);
    window_add_text_copy(table, handle, text);
    return handle;
}

TEST_F(WindowScreen, SetUpGivesTheVgaSchemeAndCalibratedFonts) {
    EXPECT_EQ(screen.mode, 2);
    EXPECT_EQ(screen.max_x, 639);
    EXPECT_EQ(screen.max_y, 479);
    EXPECT_GE(screen.prompt_size, 2);
    EXPECT_EQ(pc::palette_get(0), 57);
    EXPECT_EQ(pc::palette_get(9), 0);
    EXPECT_EQ(pc::palette_get(7), pc::palette_default(7));
    EXPECT_EQ(pc::bios_border(), 57);
    // Both corners are included, so 0 to 639 by 0 to 479 is the whole framebuffer.
    EXPECT_EQ(count(0, 0, 0, 639, 479), 640 * 480);  // the preparation left nothing
    EXPECT_GT(screen.key_prompt_box[box_right], screen.key_prompt_box[box_left]);
    EXPECT_TRUE(screen.key_prompt_image);
    // One letter fills about one cell.
    window_select_font(table);
    // The string has six characters, so six letter spacings are added to its drawn width before
    // dividing by six. The result is the average advance of one letter, which is what has to match
    // a cell.
    float per_letter = (bgi::textwidth("I Kedy") + 6.0f * table.letter_spacing) / 6.0f;
    EXPECT_NEAR(per_letter, table.cell_width, 2.0f);
    int height = bgi::textheight("By");
    EXPECT_LE(height, table.cell_height);
    EXPECT_GE(height, table.cell_height - 2);
}

TEST_F(WindowScreen, TheThemeEditorsShutDownOnlyLeavesGraphics) {
    start(Program::theme_editor, "");
    const uint64_t before = pc::clock_ms();
    screen_shutdown(screen);            // no "endtag.txt" here: writer would end with file trouble
    EXPECT_EQ(pc::clock_ms(), before);  // no five seconds of closing text
    EXPECT_NE(pc::console_attribute(), 0x1F);
    EXPECT_EQ(program_screen(), nullptr);
}

TEST_F(WindowScreen, PopUpPlacesOnTheGrid) {
    struct Case {
        const char* what;
        const char* text;
        int indent, horizontal, vertical;
        int left, top, right, bottom;
    };
    // A -1 marks an edge that the case does not check. The three rows run from 12 to 15, bottom
    // less top being the row count. The indent of 79 gives edges 1 and 80, and the strip covers
    // all 82 columns, 0 to 81.
    const Case cases[] = {
        {"three rows centred", "one\\two\\three", 0, 4, 4, -1, 12, -1, 15},
        {"an indent stands in for the width", "", 79, 2, 1, 1, -1, 80, -1},
        {"a strip over the row under pixel 100", "strip", 0, 1, -100, 0, 6, 81, 7},
    };
    for (const Case& c : cases) {
        WindowHandle handle = window_open(table);
        if (*c.text) window_add_text_copy(table, handle, c.text);
        window_set_indent(table, handle, c.indent);
        window_pop_up(table, handle, c.horizontal, c.vertical, 1, 15, 0);
        const TextWindow& w = *table.window(handle);
        // An ASSERT leaves the test here, since the edges of a window that was not placed would
        // only add misleading failures.
        ASSERT_TRUE(w.on_screen()) << c.what;
        if (c.left >= 0) {
            EXPECT_EQ(w.left, c.left) << c.what;
        }
        if (c.top >= 0) {
            EXPECT_EQ(w.top, c.top) << c.what;
        }
        if (c.right >= 0) {
            EXPECT_EQ(w.right, c.right) << c.what;
        }
        if (c.bottom >= 0) {
            EXPECT_EQ(w.bottom, c.bottom) << c.what;
        }
        // Closing the window frees its handle and cells, so that each case is placed on an empty
        // grid.
        window_close_from(table, handle);
    }
}

TEST_F(WindowScreen, AStripIsNarrowedToOneTextRow) {
    WindowHandle handle = message(table, "highlight");
    window_pop_up(table, handle, 1, -100, 4, 15, 0);
    const TextWindow& w = *table.window(handle);
    // The strip starts as the two cells from row 6 to row 8 and loses this much at the top and at
    // the bottom. What is left is 2h - 2(h/2 - offset), or one cell height plus twice the text
    // offset.
    const float narrow = table.cell_height / 2 - screen.text_offset;
    // The cell edge is cut to a whole pixel before the narrowing is applied, and the sum is cut
    // again. Dropping the inner cast could move the expected edge by a pixel.
    EXPECT_EQ(w.y1, static_cast<int>(static_cast<int>(6 * table.cell_height) + narrow));
    EXPECT_EQ(w.y2, static_cast<int>(static_cast<int>(8 * table.cell_height) - narrow));
}

TEST_F(WindowScreen, ColoursZeroAndNineAreSwapped) {
    struct Case {
        int colour, drawn;
    };
    const Case cases[] = {{0, 9}, {9, 0}, {4, 4}};
    for (const Case& c : cases) {
        // Blanks put no ink in the box, so the pixel sampled near its bottom shows the background
        // colour.
        WindowHandle handle = message(table, "   ");
        window_pop_up(table, handle, 4, 4, c.colour, 15, 0);
        const TextWindow& w = *table.window(handle);
        EXPECT_EQ(at((w.x1 + w.x2) / 2, w.y2 - 8), c.drawn) << c.colour;
        // The window remembers the colour the caller asked for, not the swapped one: asking for 0
        // draws 9 but still records 0.
        EXPECT_EQ(w.caller_background, c.colour);
        window_close_from(table, handle);
    }
}

TEST_F(WindowScreen, ClosingAPopUpPutsBackWhatItCovered) {
    WindowHandle base = message(table, "Underneath all of this");
    window_show(table, base, 4, 5, 1, 15, 0);
    // One character per pixel, 307200 in all, so the comparison at the end notices a single wrong
    // pixel anywhere on the screen.
    const std::string before = pixels(0, 0, 639, 479);
    WindowHandle pop = message(table, "A message\\over it");
    window_pop_up(table, pop, 4, 4, 4, 14, 0);
    // Without this check a pop-up that drew nothing would pass the test as well.
    EXPECT_NE(pixels(0, 0, 639, 479), before);
    window_close_from(table, pop);
    EXPECT_EQ(pixels(0, 0, 639, 479), before);
}

TEST_F(WindowScreen, AWholeScreenPopUpSavesTwoHalves) {
    WindowHandle base = message(table, "Underneath");
    window_show(table, base, 4, 5, 1, 15, 0);
    const std::string before = pixels(0, 0, 639, 479);
    WindowHandle big = window_open(table);
    // With 26 lines in a table of 28 rows the box covers nearly the whole screen, which forces the
    // background to be saved in two parts. The final comparison holds only if both are put back.
    for (int i = 0; i < 26; ++i) window_add_text_copy(table, big, "a line of the big box");
    window_set_indent(table, big, 0);
    ASSERT_GT(window_pop_up(table, big, 1, 1, 7, 0, 0), 0);
    EXPECT_TRUE(table.window(big)->lower_saved);
    window_close_from(table, big);
    EXPECT_EQ(pixels(0, 0, 639, 479), before);
}

TEST_F(WindowScreen, ThemeEditorRefusesAPopUpTooLargeForOneImage) {
    // Starting again replaces the table that SetUp made, so the handles opened below belong to the
    // new one.
    start(Program::theme_editor, "");
    WindowHandle big = window_open(table);
    for (int i = 0; i < 26; ++i) window_add_text_copy(table, big, "a line of the big box");
    // The result 0 reports the refusal. The handle stays open in the table, which is why its
    // window can still be looked up and found to be off the screen.
    EXPECT_EQ(window_pop_up(table, big, 0, 0, 7, 0, 0), 0);
    EXPECT_FALSE(table.window(big)->on_screen());
}

TEST_F(WindowScreen, ClosingHandleOneEmptiesTheTableAndClearsTheScreen) {
    // The message is built before window_show runs, so these three statements open handles 1, 2
    // and 3 in order.
    window_show(table, message(table, "title"), 1, 5, 1, 15, 0);
    window_show(table, message(table, "labels"), 4, 6, 1, 15, 0);
    window_pop_up(table, message(table, "pop"), 4, 4, 4, 14, 0);
    // Closing goes from the given handle upwards, so handle 1 takes the other two windows with it.
    window_close_from(table, 1);
    EXPECT_EQ(table.window_count(), 0);
    EXPECT_EQ(count(0, 0, 0, 639, 479), 640 * 480);
    // The grid is indexed by column first, then row. A cell holds the handle of the window
    // covering it, or 0 when it is free.
    for (int c = 0; c < 82; ++c)
        for (int r = 0; r < 28; ++r) ASSERT_EQ(table.grid[c][r], 0);
    EXPECT_EQ(window_open(table), 1);
}

TEST_F(WindowScreen, HandlesAreReusedAndErasedWindowsKeepTheirs) {
    WindowHandle a = message(table, "first");
    WindowHandle b = message(table, "second");
    WindowHandle c = message(table, "third");
    window_show(table, a, 4, 5, 1, 15, 0);
    window_show(table, b, 4, 5, 1, 15, 0);
    window_show(table, c, 4, 5, 1, 15, 0);
    // The row is noted while the window is still shown, because the grid check after the erase
    // needs to know where it stood.
    const int b_row = table.window(b)->top;
    window_erase(table, b);
    EXPECT_EQ(table.window_count(), 3);
    EXPECT_FALSE(table.window(b)->on_screen());
    // Column 41 lies in the middle of the 82 columns, inside a centred window even when its text
    // is short.
    EXPECT_EQ(table.grid[41][b_row], 0);
    EXPECT_TRUE(table.window(c)->on_screen());
    // Erasing kept the handle in use, but closing gives it up along with every later one. Closing
    // 2 also closes 3, which leaves only the first window, and the next one opened gets 2 again.
    window_close_from(table, b);
    EXPECT_EQ(table.window_count(), 1);
    EXPECT_EQ(window_open(table), b);
}

TEST_F(WindowScreen, AWindowObjectClosesItsWindowAndEveryLaterOne) {
    {
        Window title(table);
        title.add_text_copy("Title");
        EXPECT_EQ(title.show(1, 5, 1, 15), 1);
        {
            Window message(table);
            message.add_text_copy("A message\\over the title");
            EXPECT_EQ(message.pop_up(4, 4, 4, 14), 2);
            // This window has no Window object of its own. It goes when message is destroyed at
            // the end of the block, because closing handle 2 also closes handle 3.
            EXPECT_EQ(window_open(table), 3);
        }
        EXPECT_EQ(table.window_count(), 1);
        Window kept = std::move(title);  // the moved-from object closes nothing
        EXPECT_EQ(title.handle(), 0);
        EXPECT_EQ(kept.handle(), 1);
    }
    // Only kept still held handle 1 when the outer block ended, and its destructor closed the
    // window.
    EXPECT_EQ(table.window_count(), 0);
}

TEST_F(WindowScreen, ClosingAboveTheCountOnlyFreesCells) {
    WindowHandle a = message(table, "first");
    window_show(table, a, 4, 5, 1, 15, 0);
    table.grid[0][27] = 5;  // a cell left marked by a handle now gone
    const std::string before = pixels(0, 0, 639, 479);
    // Only one window is open, so there is none to close from 5 up. The call still has to free the
    // stray cell, while leaving the real window and the pixels untouched.
    window_close_from(table, 5);
    EXPECT_EQ(table.grid[0][27], 0);
    EXPECT_EQ(table.window_count(), 1);
    EXPECT_EQ(pixels(0, 0, 639, 479), before);
}

TEST_F(WindowScreen, ShowMarksItsCellsAndAFullColumnShowsNothing) {
    WindowHandle a = message(table, "in place");
    EXPECT_EQ(window_show(table, a, 4, 5, 1, 15, 0), 1);
    const TextWindow& w = *table.window(a);
    EXPECT_EQ(w.top, 0);
    // The bottom is the row after the last one used: one line of text at row 0 gives top 0 and
    // bottom 1.
    EXPECT_EQ(w.bottom, 1);
    EXPECT_EQ(table.grid[41][0], a);
    WindowHandle full = message(table, "all rows");
    // Vertical 1 takes all the rows still free, so the next window finds no place in any column.
    window_show(table, full, 1, 1, 1, 15, 0);
    WindowHandle none = message(table, "no room");
    // Unlike a refused window_open, a refused show leaves the handle valid. Only the return value
    // of 0 and the window's off-screen state tell the caller.
    EXPECT_EQ(window_show(table, none, 4, 5, 1, 15, 0), 0);
    EXPECT_FALSE(table.window(none)->on_screen());
}

TEST_F(WindowScreen, AllFreeRowsBecomeTheWindowsRowsInWriterOnly) {
    WindowHandle tall = message(table, "two\\lines");
    window_show(table, tall, 1, 1, 1, 15, 0);
    const TextWindow& shown = *table.window(tall);
    // The text has two lines, yet the window takes over the height of the whole run of rows it was
    // given.
    EXPECT_EQ(shown.rows, shown.bottom - shown.top) << "writer: the rows of the whole run";
    EXPECT_GT(shown.rows, 2);

    // This destroys the table that shown refers to, so shown must not be read after this point.
    start(Program::theme_editor, "");
    WindowHandle kept = message(table, "two\\lines");
    window_show(table, kept, 0, 0, 1, 15, 0);
    const TextWindow& te = *table.window(kept);
    EXPECT_EQ(te.rows, 2) << "zq-te: vertical 0 places from the top and keeps the rows";
    EXPECT_EQ(te.top, 0);
}

// The columns from the first to the last pixel of the colour in a pixel row band.
int ink_span(int colour, int y0, int y1) {
    // The start values are crossed on purpose: if no pixel matches, right stays below left and the
    // result is 0. Ink from column 10 to column 14 gives 5.
    int left = 640, right = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < 640; ++x)
            if (pc::framebuffer()[y * 640 + x] == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

TEST_F(WindowScreen, JustifiedLinesFillTheBlockButAShortLastLineIsNotSpread) {
    // The first line has 28 characters and the second only 23, so the second reaches the same
    // width only if its blanks are stretched. The last line has three letters and must stay short.
    WindowHandle handle =
        message(table, "a long first line of the box\\a b c d e f g h i j k l\\end");
    window_pop_up(table, handle, 4, 4, 1, 14, 0);
    const TextWindow& w = *table.window(handle);
    const int row = static_cast<int>(table.cell_height);
    const int first = static_cast<int>(w.y1 + table.cell_height / 2 - screen.text_offset);
    // Each band starts two pixels below its row's top and ends four above the next row, which
    // keeps the neighbouring lines' ink out of the measurement.
    const int widest = ink_span(14, first + 2, first + row - 4);
    const int spread = ink_span(14, first + row + 2, first + 2 * row - 4);
    const int last = ink_span(14, first + 2 * row + 2, first + 3 * row - 4);
    EXPECT_NEAR(spread, widest, table.cell_width);
    EXPECT_LT(last, 4 * table.cell_width);
}

TEST_F(WindowScreen, TheDumpListsWindowsOnTheScreen) {
    WindowHandle a = message(table, "Hello there\\second line");
    window_set_title(table, a, "Greeting");
    window_pop_up(table, a, 4, 4, 4, 14, 0);
    // This window is opened but never shown, so the dump must leave it out.
    message(table, "not shown");
    const TextWindow& w = *table.window(a);
    // The four edges are read from the window because they depend on the cell size. The rest is
    // fixed text, and the whole dump is compared, so an extra line would fail too.
    const std::string expected = "window 1 " + std::to_string(w.x1) + "," + std::to_string(w.y1) +
                                 "," + std::to_string(w.x2) + "," + std::to_string(w.y2) +
                                 " bg=4 fg=14\n  title \"Greeting\"\n  \"Hello there\"\n"
                                 "  \"second line\"\n  frame bright\n";
    EXPECT_EQ(pc::video_describe(), expected);
}

TEST_F(WindowScreen, MarkedRedrawAndPatternShowInTheDump) {
    WindowHandle a = message(table, "apple\\pear");
    window_show(table, a, 4, 5, 1, 15, 0);
    window_redraw_marked(table, a, "pear", 4, false);
    // The frame line is part of the search text, so the marked line must come directly before it.
    EXPECT_NE(window_dump(table).find("  marked \"pear\" colour 4\n  frame raised\n"),
              std::string::npos);
    EXPECT_EQ(window_dump(table).find("redrawn"), std::string::npos);
    // Filling with a pattern ends the marked state, so the dump no longer reports it.
    window_fill_pattern(table, a, 3, 15);
    EXPECT_EQ(window_dump(table).find("marked"), std::string::npos);
    // A redraw without a marker tells the colour its lines took.
    window_redraw_marked(table, a, {}, 14, false);
    EXPECT_NE(window_dump(table).find("  redrawn colour 14\n  frame raised\n"), std::string::npos);
    // A marked redraw takes the place of the plain one: the dump must not report both.
    window_redraw_marked(table, a, "apple", 4, false);
    EXPECT_EQ(window_dump(table).find("redrawn"), std::string::npos);
    // Redraws without a marker once more, since the marked redraw above removed that state.
    // Otherwise the last check would pass whatever window_show did.
    window_redraw_marked(table, a, {}, 1, false);
    window_show(table, a, 4, 5, 1, 15, 0);
    EXPECT_EQ(window_dump(table).find("redrawn"), std::string::npos) << "a fresh box is no redraw";
}

}  // namespace
}  // namespace zesta
