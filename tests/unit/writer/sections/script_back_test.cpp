// The backward step over a small script: the line reached, the counted
// steps given back, the theme lines read again, the heading colours.
#include "writer/sections/script_back.h"

#include <gtest/gtest.h>

#include "tests/unit/lib/text/text_of.h"

namespace zesta {
namespace {

// Lines 1 to 14; the organizing pages at 3, 6, 11 and 14.
const char* const script_text =
    "//Organizing\r\n"         // 1
    "msg\r\n"                  // 2
    "//show paragraph\r\n"     // 3
    "page one\r\n"             // 4
    "?help one\r\n"            // 5
    "//edit paragraph\r\n"     // 6
    "//Extra\r\n"              // 7
    "//theme\r\n"              // 8
    "?//theme\r\n"             // 9
    "//complete\r\n"           // 10
    "//edit paragraph\r\n"     // 11
    "//Finishing\r\n"          // 12
    "last page\r\n"            // 13
    "//clear paragraph\r\n";   // 14

TextFile script_on_line(int number) {
    TextFile script = text_of(script_text);
    for (int i = 1; i < number; ++i) text_file_next_line(script);
    return script;
}

// Steps back twice from each starting line, the second time from where the first ended, then
// checks that script, theme, step count and colour have all moved back together.
TEST(ScriptBack, StepsBackToThePageBeforeAndGivesBackItsSteps) {
    struct Case {
        int from;
        int reached_first, reached_second;  // after each pass
        int theme_lines_back;
        int colour_after;  // from 5
        const char* heading;
    };
    const Case cases[] = {
        {14, 11, 6, 6, 6, "Organizing"},  // over "//Finishing" (5 to 4) and "//Extra" (4 to 6)
        {11, 6, 3, 6, 4, "Organizing"},
        {6, 3, 1, 0, 5, "Organizing"},   // no page before: the first line stops it
    };
    // Ten lines, so that nine moves reach the last one and there is room to go back six.
    TextFile theme = text_of("t1\r\nt2\r\nt3\r\nt4\r\nt5\r\nt6\r\nt7\r\nt8\r\nt9\r\nt10\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        TextFile script = script_on_line(c.from);
        // The theme is shared by the rows and each row moves it, so it has to return to its first
        // line before the nine moves.
        text_file_rewind(theme);
        for (int i = 0; i < 9; ++i) text_file_next_line(theme);
        int16_t line_count = 40;
        int16_t colour = 5;
        // The rewind works on these locals themselves, not on copies: the checks below read the
        // moved script, count and colour from them.
        ScriptRewind rewind{script, &theme, line_count, colour};
        bool first = script_step_back_to(rewind, {"//edit paragraph", "//show paragraph"});
        EXPECT_EQ(text_file_line_number(script, script.line), c.reached_first);
        EXPECT_TRUE(first);
        bool second = script_step_back_to(rewind, {"//edit paragraph", "//show paragraph"});
        EXPECT_EQ(second, c.reached_second != 1);
        EXPECT_EQ(text_file_line_number(script, script.line), c.reached_second);
        EXPECT_EQ(line_count, 40 - (c.from - c.reached_second));
        EXPECT_EQ(text_file_line_number(theme, theme.line), 10 - c.theme_lines_back);
        EXPECT_EQ(colour, c.colour_after);
        const char* heading = script_heading_above(script);
        // ASSERT ends the whole test, so a missing heading also skips the rows that follow.
        ASSERT_NE(heading, nullptr);
        EXPECT_STREQ(heading, c.heading);
        EXPECT_EQ(text_file_line_number(script, script.line), c.reached_second) << "the search leaves the cursor";
    }
}

TEST(ScriptBack, ColoursCycleBackwards) {
    // Going back runs 6, 5, 4 and then 6 again. A colour below the cycle, such as 3, also gives 6.
    const int16_t cases[][2] = {{4, 6}, {5, 4}, {6, 5}, {3, 6}};
    for (const auto& c : cases) EXPECT_EQ(highlight_colour_before(c[0]), c[1]) << c[0];
}

TEST(ScriptBack, HeadingAboveIsTheNearestOne) {
    TextFile script = script_on_line(10);
    EXPECT_STREQ(script_heading_above(script), "Extra");
    script = script_on_line(7);
    EXPECT_STREQ(script_heading_above(script), "Extra") << "a heading line itself counts";
    // The one "//" line above the cursor is a command, so the search runs out at the top and gives
    // null.
    TextFile none = text_of("a\r\n//show paragraph\r\nb\r\n");
    text_file_next_line(none);
    text_file_next_line(none);
    EXPECT_EQ(script_heading_above(none), nullptr);
}

// The way from 11 to 6 crosses theme commands, so a null theme has to be tolerated there. The
// count still drops by five and "//Extra" still turns the colour from 4 to 6.
TEST(ScriptBack, WithoutAThemeOnlyTheScriptMoves) {
    TextFile script = script_on_line(11);
    int16_t line_count = 11;
    int16_t colour = 4;
    ScriptRewind rewind{script, nullptr, line_count, colour};
    EXPECT_TRUE(script_step_back_to(rewind, {"//edit paragraph"}));
    EXPECT_EQ(text_file_line_number(script, script.line), 6);
    EXPECT_EQ(line_count, 6);
    EXPECT_EQ(colour, 6);
}

}  // namespace
}  // namespace zesta
