// The key prompt: replay, dropped type-ahead, the hand's timing, what it
// covered put back, Shift-F10.
#include "lib/editbox/editbox.h"
#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/window/window_draw.h"
#include "platform/bios/bios.h"
#include "platform/video/video.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

using KeyPrompt = ScreenTest;

std::string screen_pixels() {
    return std::string(reinterpret_cast<const char*>(pc::framebuffer()), 640 * 480);
}

TEST_F(KeyPrompt, DuringReplayItGivesSpaceAndDrawsNothing) {
    edit_box_settings().replay_target = 1;
    const std::string before = screen_pixels();
    EXPECT_EQ(key_prompt_wait(screen, 0, 0), pc::key_space);
    EXPECT_EQ(screen_pixels(), before);
}

TEST_F(KeyPrompt, KeysTypedBeforeAreDroppedAndWhatItCoveredComesBack) {
    WindowHandle handle = window_open(table);
    window_add_text_copy(table, handle, "A message above the prompt");
    window_pop_up(table, handle, 1, 6, 4, 14, 0);
    const std::string before = screen_pixels();
    play("\"b\"");
    pc::bios_push_key(0x1E61);  // "a", typed before the prompt showed
    EXPECT_EQ(key_prompt_wait(screen, 300, 25), 'b');
    EXPECT_EQ(screen_pixels(), before);
    EXPECT_EQ(screen.key_prompt_box[box_top], 300);
}

TEST_F(KeyPrompt, TheKeyIsTakenWhenItComes) {
    play("wait:150 \"k\"");
    const uint32_t start = pc::bios_ticks();
    EXPECT_EQ(key_prompt_wait(screen, 0, 100), 'k');
    EXPECT_EQ(pc::bios_ticks() - start, 150u);
}

TEST_F(KeyPrompt, TheHandRisesEachTickAndSinksEveryThird) {
    KeyPromptHand hand;
    hand.extra = 100;
    EXPECT_EQ(hand.frame_ticks(), 101);  // the first picture stays d + 1 ticks
    int ticks = 0;
    for (int i = 0; i < 9; ++i) {
        hand.advance();
        ticks += hand.frame_ticks();
    }
    EXPECT_EQ(hand.offset, 9);
    EXPECT_EQ(ticks, 9);  // one tick a pixel upwards
    hand.advance();
    EXPECT_EQ(hand.offset, 8);
    EXPECT_EQ(hand.step, 1);
    EXPECT_EQ(hand.frame_ticks(), 3);
}

TEST_F(KeyPrompt, ShiftF10AsksTheExitQuestionInWriterOnly) {
    int asked = 0;
    hooks().exit_question = [&] { ++asked; };
    play("S-F10");
    EXPECT_EQ(key_prompt_wait(screen, 0, 0), pc::key_shift_f10);
    EXPECT_EQ(asked, 1);
    start(Program::theme_editor, "S-F10");
    edit_box_settings().replay_target = 1;  // zq-te knows no replay
    EXPECT_EQ(key_prompt_wait(screen, 0, 0), pc::key_shift_f10);
    EXPECT_EQ(asked, 1);
    hooks().exit_question = nullptr;
}

}  // namespace
}  // namespace zesta
