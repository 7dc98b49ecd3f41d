// The engine's pure rules: the reward picture draw, the heading colours,
// the replay check, the dispatch table and the loop's jump back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/lesson/lesson_lines.h"
#include "writer/dispatch.h"
#include "writer/engine.h"
#include "writer/sections/frame.h"

namespace zesta {
namespace {

// The cases fit an index of r * 28 / 32768, rounded down. 1170 * 28 is 32760, still index 0, while
// 1171 * 28 is 32788 and gives index 1. 16384 falls on index 14, and the largest value, 32767,
// stays at 27, inside the table.
TEST(RandomPicture, TheValueSpreadsOverTheTwentyEightNames) {
    const std::vector<std::pair<int, std::string>> cases{{0, "APPLE.DEF"},
                                                         {1170, "APPLE.DEF"},
                                                         {1171, "BLOWFISH.DEF"},
                                                         {16384, "NEST.DEF"},
                                                         {32767, "WATMELON.DEF"}};
    for (const auto& [r, name] : cases) EXPECT_EQ(random_picture(r), name) << r;
}

TEST(HighlightColour, HeadingsCycleFourFiveSix) {
    int16_t colour = first_highlight_colour;
    std::vector<int> seen{colour};
    // Each result is fed back in as the next input. The starting colour 3 appears once and is
    // never returned to, since 6 is followed by 4.
    for (int i = 0; i < 7; ++i) seen.push_back(colour = next_highlight_colour(colour));
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 4, 5, 6, 4}));
}

TEST(ReplayStep, EndsAtTheTargetAndFlashesThroughTenToFifteen) {
    struct Case {
        int line_count, target, colour;
        bool ends;
    };
    // The colours follow 10 plus the remainder of the line count by 6: 19 leaves 1 and gives 11,
    // 35 leaves 5 and gives 15. The replay ends at the target or beyond it, so 20 against 19 still
    // ends.
    for (const Case& c : std::vector<Case>{{1, 19, 11, false},
                                           {6, 19, 10, false},
                                           {18, 19, 10, false},
                                           {19, 19, 11, true},
                                           {20, 19, 12, true},
                                           {35, 40, 15, false}}) {
        const ReplayStep step = replay_step(c.line_count, c.target);
        EXPECT_EQ(step.wait_colour, c.colour) << c.line_count;
        EXPECT_EQ(step.ends, c.ends) << c.line_count;
    }
}

TEST(Dispatch, EveryKeywordHasASection) {
    // The bound is inclusive: the keyword whose value is keyword_count needs a section too.
    for (int k = 0; k <= keyword_count; ++k)
        EXPECT_NE(section_for(static_cast<Keyword>(k)), nullptr) << k;
    EXPECT_EQ(section_for(Keyword::heading), section_heading);
    EXPECT_EQ(section_for(Keyword::end), section_end);
    EXPECT_EQ(section_for(Keyword::goto_loop), section_goto_loop);
}

// The script's lines joined with CR LF, loaded, standing on line `at`.
struct Script {
    explicit Script(const std::vector<std::string>& lines, int at) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        text_file_from_bytes(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        for (int i = 1; i < at; ++i) text_file_next_line(file);
    }
    int line() const { return text_file_line_number(file, file.line); }
    TextFile file;
};

TEST(GotoLoop, JumpsBackOnlyOverASelection) {
    struct Case {
        std::vector<std::string> lines;
        int at;      // the "//goto loop" line
        int target;  // the line it jumps to, 0 = none
    };
    const std::vector<Case> cases{
        {{"//loop", "//select write", "//theme", "//goto loop"}, 4, 1},
        {{"A", "//loop", "Hello", "//goto loop"}, 4, 0},
        {{"//goto loop", "B"}, 1, 0},
        {{"//select write", "X", "//goto loop"}, 3, 0},
        {{"//loop", "//select write", "//loop", "Hi", "//goto loop"}, 5, 0},
    };
    for (const Case& c : cases) {
        Script script(c.lines, c.at);
        const char* target = loop_start_before(script.file);
        if (c.target == 0) {
            EXPECT_EQ(target, nullptr) << c.at;
            // The search must leave the script's place untouched when it fails, or the lesson
            // would carry on from the wrong line. On success the file stands on the loop line and
            // the returned text is that line.
            EXPECT_EQ(script.line(), c.at);
        } else {
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(script.line(), c.target);
            EXPECT_STREQ(target, "//loop");
        }
    }
}

}  // namespace
}  // namespace zesta
