// Console output while the graphics mode is on: drawn on the framebuffer as
// the BIOS teletype draws it, traced, and kept for the screen dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/console/console.h"
#include "platform/fonts/fonts.h"
#include "platform/video/video.h"

namespace {

// Gives each test its own trace file and a teletype starting at the top left of the graphics
// screen.
class Teletype : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing a trace file.
        trace_path_ = ::testing::TempDir() + "console_trace_" + std::to_string(getpid());
        // The tests compare the whole file, so lines left from an earlier run must not remain in
        // it.
        std::remove(trace_path_.c_str());
        setenv("ZESTA_TRACE", trace_path_.c_str(), 1);
        pc::console_text_mode();  // puts the teletype at the top left
        pc::video_set_mode(pc::VideoMode::graphics);
        // A screen that is not blank, to see that the teletype writes whole cells.
        std::memset(pc::framebuffer(), 3, pc::fb_width * pc::fb_height);
    }
    void TearDown() override {
        unsetenv("ZESTA_TRACE");
        std::remove(trace_path_.c_str());
        pc::console_text_mode();
    }
    // Reads the file afresh at each call; if it cannot be opened the result is an empty string.
    std::string trace() const {
        std::ifstream file(trace_path_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string trace_path_;
};

// Whether the cell at (column, row) holds the glyph in colour 15 on colour 0.
::testing::AssertionResult cell_shows(unsigned char character, int column, int row) {
    const uint8_t* glyph = pc::font_8x16_glyph(character);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint8_t expected = (glyph[y] & (0x80 >> x)) != 0 ? 15 : 0;
            // One byte per pixel, row after row: cell (1, 3) starts at 48 * fb_width + 8.
            const uint8_t pixel = pc::framebuffer()[(row * 16 + y) * pc::fb_width + column * 8 + x];
            if (pixel != expected) {
                return ::testing::AssertionFailure()
                       << "cell " << column << "," << row << " pixel " << x << "," << y << " is "
                       << int(pixel) << ", not " << int(expected);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// "Ab" stands on row 0, and two line ends lead to row 2 for the C. The lone line feed then goes
// down from column 1, which puts the d at (1, 3).
TEST_F(Teletype, DrawsCellsFromTheTopLeftAndKeepsTheTextScreen) {
    pc::console_write("Ab\r\n\r\nC\nd");
    EXPECT_TRUE(cell_shows('A', 0, 0));
    EXPECT_TRUE(cell_shows('b', 1, 0));
    EXPECT_TRUE(cell_shows('C', 0, 2));
    EXPECT_TRUE(cell_shows('d', 1, 3));  // "\n" alone keeps the column
    // Pixel 16 of the top line belongs to column 2, just past "Ab", and still has the fill value
    // from SetUp.
    EXPECT_EQ(pc::framebuffer()[2 * 8], 3) << "the cell after the text stays as it was";
    // The dump's first row has no characters, so its line is empty and the attributes, beginning
    // with 0, follow at once.
    EXPECT_EQ(pc::console_text_dump().substr(0, 2), "\n0") << "the text screen is untouched";
}

TEST_F(Teletype, WrapsAtTheRightEdgeAndScrollsTheWholeScreen) {
    pc::console_write(std::string(80, 'x') + "y");
    EXPECT_TRUE(cell_shows('x', 79, 0));
    EXPECT_TRUE(cell_shows('y', 0, 1));

    pc::console_write("\r\n");
    // The line end above led from row 1 to row 2; these 27 more reach row 29.
    for (int row = 2; row < 29; ++row) pc::console_write("\r\n");
    pc::console_write("B");  // on the last of the 30 rows
    EXPECT_TRUE(cell_shows('B', 0, 29));
    // One line end past the last row moves everything up by one: the y from row 1 to row 0, the B
    // from row 29 to row 28.
    pc::console_write("\r\nE");
    EXPECT_TRUE(cell_shows('y', 0, 0));
    EXPECT_TRUE(cell_shows('B', 0, 28));
    EXPECT_TRUE(cell_shows('E', 0, 29));
    // Looks at column 1, beside the E. Nothing had been written there, so a row that was not
    // cleared would still show the fill value 3.
    EXPECT_EQ(pc::framebuffer()[29 * 16 * pc::fb_width + 8], 0) << "the new row is cleared";
}

TEST_F(Teletype, TracesEachWriteAndListsTheTextForTheDump) {
    // The trace gets one line for each call, with the line ends already expanded to "\r\n". The
    // dump block is split by lines of text instead, so the second call's leading line end appears
    // there as an empty entry.
    pc::console_print("Trouble with file \"C:\\x\".\n");
    pc::console_print("\nPress a key to exit program.\n");
    EXPECT_EQ(trace(),
              "console \"Trouble with file \\\"C:\\\\x\\\".\\r\\n\"\n"
              "console \"\\r\\nPress a key to exit program.\\r\\n\"\n");
    const std::string block = pc::console_graphics_block();
    const std::string expected_end =
        "  \"Trouble with file \\\"C:\\\\x\\\".\"\n"
        "  \"\"\n"
        "  \"Press a key to exit program.\"\n";
    ASSERT_GE(block.size(), expected_end.size());
    EXPECT_EQ(block.substr(0, 8), "console\n");
    EXPECT_EQ(block.substr(block.size() - expected_end.size()), expected_end);
}

TEST(TeletypeBlock, TextWithoutLineEndIsItsLastLine) {
    pc::video_set_mode(pc::VideoMode::graphics);
    pc::console_write("code not found");
    const std::string block = pc::console_graphics_block();
    // The 20 characters are the whole entry with the line end before it, which shows that the text
    // stands on a line of its own.
    EXPECT_EQ(block.substr(block.size() - 20), "\n  \"code not found\"\n");
    pc::console_text_mode();
}

}  // namespace
