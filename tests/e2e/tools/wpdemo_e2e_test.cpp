// wpdemo run headless: the explanation, the pages of the shown file, any key
// going on, and the file-trouble exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/run.h"
#include "tests/e2e/tools/text_screen.h"

namespace {

using e2e::TextScreen;

// Product lines that make the explanation three rows long.
const std::string title_file = "LESSON.LES\r\nZesta\r\nWriter\r\n";
// Screen rows 1 to 4 as dumped, without trailing blanks. Lines two and three of the title file
// appear joined as one name, which wraps here from row 1 to row 2.
const std::vector<std::string> explanation = {
    " This program is provided to demonstrate calling a word processor from Zesta",
    " Writer.  Edit the contents of WP.CFG to contain the full path name of your",
    " word processor.",
    " Sample: C:\\DOS\\EDIT                     To disable this feature delete WP.CFG.",
};
// Both prompts are compared with the whole of row 25, so their leading blanks count too.
const std::string exit_prompt = "                          Press SPACE to exit.";
const std::string continue_prompt = "                        Press SPACE to continue.";
// Text-mode attribute bytes: the high digit is the background and the low digit the foreground, so
// 0x4F is white (F) on red (4).
constexpr uint8_t white_on_red = 0x4F, white_on_cyan = 0x3F, white_on_blue = 0x1F;

// Runs the program inside the temporary folder, so the title file and the shown file are found by
// bare name. Each snap:NAME in keys leaves NAME.txt in that same folder, where the tests read it
// back.
e2e::Result run_wpdemo(const e2e::TempDir& dir, const std::vector<std::string>& arguments,
                       const std::string& keys) {
    e2e::Run run;
    run.program = e2e::built("tools/wpdemo/wpdemo");
    run.arguments = arguments;
    run.folder = dir.path;
    run.keys = keys;
    return e2e::run(run);
}

// Trailing blanks are missing from the row text, so the attributes at columns 1 and 80 are what
// show that the red bar spans the full width. The caller must have asserted a valid screen, since
// row() throws on a missing row.
void expect_explanation(const TextScreen& screen) {
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(screen.row(row), explanation[row - 1]) << "row " << row;
        EXPECT_EQ(screen.attribute(1, row), white_on_red) << "row " << row;
        EXPECT_EQ(screen.attribute(80, row), white_on_red) << "row " << row;
    }
}

// With no argument there is no heading either: rows 5 to 24 stay blank on blue, and the prompt is
// already the one for exit. The snap comes before Space because Space ends the program.
TEST(Wpdemo, WithoutArgumentShowsOnlyTheExplanationAndTheExitLine) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("title"), title_file);
    auto result = run_wpdemo(dir, {}, "snap:screen Space");
    EXPECT_EQ(result.status, 0) << result.err;

    auto screen = e2e::read_text_screen(dir.path, "screen");
    ASSERT_TRUE(screen.valid);
    expect_explanation(screen);
    for (int row = 5; row <= 24; ++row) {
        EXPECT_EQ(screen.row(row), "") << "row " << row;
        EXPECT_EQ(screen.attribute(40, row), white_on_blue) << "row " << row;
    }
    EXPECT_EQ(screen.row(25), exit_prompt);
    EXPECT_EQ(screen.attribute(1, 25), white_on_red);
}

// Both ends are included and every line ends in CR LF; first greater than last gives an empty
// string.
std::string numbered_lines(int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n) text += "line " + std::to_string(n) + "\r\n";
    return text;
}

// With a three-row explanation the heading stands on row 5 and a page has
// rows 6 to 24. A line filling all 79 columns of the page's last row must not
// scroll the page. Any key, not only Space, goes on and ends.
TEST(Wpdemo, PagesTheFileBelowTheHeadingAndAnyKeyGoesOn) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("title"), title_file);
    const std::string full_row(79, 'f');
    e2e::write_file(dir.file("PARA.TXT"),
                    numbered_lines(1, 18) + full_row + "\r\n" + numbered_lines(20, 30));
    // The "x" leaves the first page and Enter ends the program; neither is the Space that the
    // prompts name.
    auto result = run_wpdemo(dir, {"PARA.TXT"}, "snap:first \"x\" snap:second Enter");
    EXPECT_EQ(result.status, 0) << result.err;

    auto first = e2e::read_text_screen(dir.path, "first");
    ASSERT_TRUE(first.valid);
    expect_explanation(first);
    EXPECT_EQ(first.row(5), "                         Contents of \"PARA.TXT\"");
    EXPECT_EQ(first.attribute(1, 5), white_on_cyan);
    for (int row = 6; row <= 23; ++row)
        EXPECT_EQ(first.row(row), " line " + std::to_string(row - 5)) << "row " << row;
    // Column 1 stays blank, so 79 characters fill columns 2 to 80 and reach the screen's last
    // cell, where a scroll would show.
    EXPECT_EQ(first.row(24), " " + full_row);
    EXPECT_EQ(first.attribute(2, 24), white_on_blue);
    EXPECT_EQ(first.row(25), continue_prompt) << e2e::screen_text(first);

    auto second = e2e::read_text_screen(dir.path, "second");
    ASSERT_TRUE(second.valid);
    EXPECT_EQ(second.row(5), first.row(5));
    for (int row = 6; row <= 16; ++row)
        EXPECT_EQ(second.row(row), " line " + std::to_string(row + 14)) << "row " << row;
    // The rows below the last line must be blank, with nothing left over from the full first page.
    for (int row = 17; row <= 24; ++row) EXPECT_EQ(second.row(row), "") << "row " << row;
    EXPECT_EQ(second.row(25), exit_prompt);
}

// One file content and the rows it must give; name becomes the end of the test's name, so it has
// to be unique and made of letters, digits and underscores.
struct ShownFileCase {
    const char* name;
    std::string content;
    std::vector<std::string> rows;  // expected from row 6 on, without column 1
};

class WpdemoShows : public testing::TestWithParam<ShownFileCase> {};

// Every case must fit on one page, because the keys hold a single Space and row 25 must already
// show the exit prompt.
TEST_P(WpdemoShows, Rows) {
    const auto& c = GetParam();
    e2e::TempDir dir;
    e2e::write_file(dir.file("title"), title_file);
    e2e::write_file(dir.file("shown.txt"), c.content);
    auto result = run_wpdemo(dir, {"shown.txt"}, "snap:screen Space");
    EXPECT_EQ(result.status, 0) << result.err;
    auto screen = e2e::read_text_screen(dir.path, "screen");
    ASSERT_TRUE(screen.valid);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(screen.text_from(2, 6 + static_cast<int>(i)), c.rows[i])
            << "row " << 6 + i << "\n"
            << e2e::screen_text(screen);
    // The row after the expected ones must be empty, so a surplus wrapped piece or a stray blank
    // line's text fails here.
    EXPECT_EQ(screen.row(6 + static_cast<int>(c.rows.size())), "");
    EXPECT_EQ(screen.row(25), exit_prompt);
}

// A shown row takes at most 79 characters. In the first case 70 + 1 + 29 makes 100, so the line
// breaks at its blank, which is dropped; in the second, 100 without a blank splits into 79 and 21.
// Neither that line nor "three" has a line end, and both must still appear.
INSTANTIATE_TEST_SUITE_P(
    Table, WpdemoShows,
    testing::Values(
        // The only blank at position 70: 70 characters, then the other 29.
        ShownFileCase{"long_line",
                      std::string(70, 'a') + " " + std::string(29, 'b') + "\r\nnext\r\n",
                      {std::string(70, 'a'), std::string(29, 'b'), "next"}},
        // No blank at all: cut hard at 79 and go on.
        ShownFileCase{
            "no_blank", std::string(100, 'c'), {std::string(79, 'c'), std::string(21, 'c')}},
        ShownFileCase{"empty_lines", "one\r\n\r\nthree", {"one", "", "three"}},
        // Bare line feeds, as a Linux editor writes them, still give a line a row.
        ShownFileCase{"bare_line_feeds", "alpha\nbeta\n", {"alpha", "beta"}}),
    [](const auto& info) { return std::string(info.param.name); });

// with_title false leaves the title file out of the folder, which makes the title itself the
// missing file.
struct TroubleCase {
    const char* name;
    bool with_title;
    std::vector<std::string> arguments;
    std::string message;
};

class WpdemoTrouble : public testing::TestWithParam<TroubleCase> {};

// The message may stand on any row, but it must fit within one: screen_text puts a line end and a
// bar between rows, so a wrapped message would not be found. The snap is taken while the program
// waits for the key that ends it.
TEST_P(WpdemoTrouble, EndsWithStatusOne) {
    const auto& c = GetParam();
    e2e::TempDir dir;
    if (c.with_title) e2e::write_file(dir.file("title"), title_file);
    auto result = run_wpdemo(dir, c.arguments, "snap:trouble Space");
    EXPECT_EQ(result.status, 1) << result.err;
    auto screen = e2e::read_text_screen(dir.path, "trouble");
    ASSERT_TRUE(screen.valid);
    auto text = e2e::screen_text(screen);
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("Press a key to exit program."), std::string::npos) << text;
}

// The missing_title case passes no argument, so it shows that the title file is needed even when
// there is no file to page through.
INSTANTIATE_TEST_SUITE_P(
    Table, WpdemoTrouble,
    testing::Values(
        TroubleCase{"missing_file", true, {"missing.txt"}, "Trouble with file missing.txt."},
        TroubleCase{"missing_title", false, {}, "Trouble with file title."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
