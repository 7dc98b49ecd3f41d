// The title screen: the size search of the title font, and what only the
// product word gets (the "TM" mark and the glove's push).
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>

#include "lib/title/title.h"
#include "platform/bios/bios.h"
#include "platform/graph/graph.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

constexpr int screen_width = 639;

// Whether text, with room for two more average letters, is narrower than
// the screen at this size of the title font.
bool fits_with_two_letters(const ScreenContext& screen, const std::string& text, int size) {
    bgi::settextstyle(screen.title_font, bgi::HORIZ_DIR, size);
    const int length = static_cast<int>(text.size());
    return screen_width > bgi::textwidth(text.c_str()) / length * (length + 2);
}

using TitleSize = ScreenTest;

TEST_F(TitleSize, IsTheLargestAtWhichTheTextAndTwoLettersFit) {
    for (const std::string text : {"Let's Write a Paragraph", "Zesta", "My Paragraph",
                                   "Theme Editor for ", "A much longer first title line here"}) {
        SCOPED_TRACE(text);
        const int size = title_size_search(screen, text, 0, screen_width);
        ASSERT_GE(size, 1);
        ASSERT_LE(size, 10);
        EXPECT_TRUE(size == 1 || fits_with_two_letters(screen, text, size));
        EXPECT_TRUE(size == 10 || !fits_with_two_letters(screen, text, size + 1));
    }
}

TEST_F(TitleSize, StaysWithinOneToTen) {
    EXPECT_EQ(title_size_search(screen, "", 0, screen_width), 4);  // no division by zero
    EXPECT_EQ(title_size_search(screen, "Z", 0, screen_width), 10);
    EXPECT_EQ(title_size_search(screen, std::string(400, 'W'), 0, screen_width), 1);
    // The search goes on upwards from a size already chosen.
    EXPECT_EQ(title_size_search(screen, "Zesta", 12, screen_width), 10);
}

// The glove redraws the product word at (size - 5) / 2 wide, so the demo
// lesson's first title text must leave the title font at size 6 or more.
TEST_F(TitleSize, DemoLessonTitleLeavesTheGloveRoomToShrinkTheWord) {
    std::ifstream title(ZESTA_SOURCE_DIR "/lessons/demo/title", std::ios::binary);
    std::string script, first;
    ASSERT_TRUE(std::getline(title, script) && std::getline(title, first));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    EXPECT_GE(title_size_search(screen, first, 0, screen_width), 6) << first;
}

// The opening screens, drawn in the demo lesson's folder (the glove is
// always read from disk).
class TitleScreen : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        char old[PATH_MAX];
        ASSERT_NE(getcwd(old, sizeof old), nullptr);
        old_cwd_ = old;
        ASSERT_EQ(chdir(ZESTA_SOURCE_DIR "/lessons/demo"), 0);
        title_state() = TitleState{};
    }
    void TearDown() override {
        (void)!chdir(old_cwd_.c_str());
        ScreenTest::TearDown();
    }
    // The grey pixels of the second line's band, where only the mark is grey.
    int mark_pixels() { return count(7, 0, 240, 639, 320); }
    // The glove's pixels still at its starting place, the right screen edge.
    int glove_pixels_at_the_edge() {
        const int top = 2 * 479 / 3 - 40, bottom = 2 * 479 / 3 + 30;
        return 65 * (bottom - top + 1) - count(screen.erase_colour, 575, top, 639, bottom);
    }

  private:
    std::string old_cwd_;
};

TEST_F(TitleScreen, OnlyTheProductWordGetsTheMarkAndThePush) {
    struct Case {
        Program program;
        const char* first;
        const char* second;
        bool pushed;
    };
    // zq-te joins the two texts into its second line and looks for the
    // word inside it.
    const char* title = "Let's Write a Paragraph";
    for (const Case c : {Case{Program::writer, title, "Zesta", true},
                         Case{Program::writer, title, "My Paragraph", false},
                         Case{Program::theme_editor, "Zesta", "Tutor", true},
                         Case{Program::theme_editor, "Best", "Tutor", false}}) {
        SCOPED_TRACE(c.second);
        start(c.program, "wait:30 Space");
        title_state() = TitleState{};
        title_screen(screen, c.first, c.second);
        EXPECT_EQ(mark_pixels() > 0, c.pushed);
        const uint32_t before = pc::bios_ticks();
        title_glove(screen, c.second);
        // The key prompt waited for the Space all the same.
        EXPECT_GE(pc::bios_ticks() - before, 30u);
        EXPECT_FALSE(pc::bios_key_waiting());
        EXPECT_EQ(glove_pixels_at_the_edge() == 0, c.pushed);
    }
}

// zq-te's second line joins the lesson's two texts, so it is sized on its
// own: every lit pixel of it lies inside the screen, clear of both edges,
// and the first line keeps its size.
TEST_F(TitleScreen, TheEditorsJoinedLineFitsOnTheScreen) {
    const std::string joined = "Let's Write a Paragraph Zesta";
    start(Program::theme_editor, "");
    title_state() = TitleState{};
    title_screen(screen, "Let's Write a Paragraph", "Zesta");
    const TitleState& state = title_state();
    EXPECT_EQ(state.title_size, title_size_search(screen, "Theme Editor for ", 0, screen_width));
    EXPECT_LT(state.second_size, state.title_size);
    EXPECT_EQ(state.second_size, title_size_search(screen, joined, 0, screen_width));

    bgi::settextstyle(screen.title_font, bgi::HORIZ_DIR, state.second_size);
    const int baseline = 2 * 479 / 3;
    const int top = baseline - bgi::textheight(joined.c_str()) - 4, bottom = baseline + 6;
    int lit = 0, leftmost = screen_width + 1, rightmost = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x <= screen_width; ++x) {
            if (at(x, y) == screen.erase_colour) continue;
            ++lit;
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_GT(leftmost, 0) << "the line runs off the left edge";
    EXPECT_LT(rightmost, screen_width) << "the line runs off the right edge";
    const int width = bgi::textwidth(joined.c_str());
    EXPECT_GE(screen_width / 2 - width / 2, 0);
    EXPECT_LE(screen_width / 2 + width / 2 + 5, screen_width) << "shadow included";
}

}  // namespace
}  // namespace zesta
