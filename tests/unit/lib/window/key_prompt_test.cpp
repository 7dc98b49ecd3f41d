// The key prompt: replay, dropped type-ahead, the hand's timing, what it
// covered put back, Shift-F10.
#include <memory>
#include <string>
#include <vector>

#include "lib/editbox/editbox.h"
#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/window/window_draw.h"
#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/video/video.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

using KeyPrompt = ScreenTest;

// Runs the key prompt on the test screen and checks the key it returns, the time it takes and the
// pixels it leaves. Screens are compared as whole copies of the framebuffer, one byte a pixel,
// taken with an explicit length because a pixel of 0 would end a C string. Keys come from a
// script, from the BIOS queue or from a recording backend that moves its own clock, so the long
// delays can be measured without real waiting.
std::string screen_pixels() {
    return std::string(reinterpret_cast<const char*>(pc::framebuffer()), 640 * 480);
}

TEST_F(KeyPrompt, DuringReplayItGivesSpaceAndDrawsNothing) {
    edit_box_settings().replay_target = 1;
    const std::string before = screen_pixels();
    // No key is scripted, so the Space comes from the replay itself.
    EXPECT_EQ(key_prompt_wait(screen, 0, 0), pc::key_space);
    EXPECT_EQ(screen_pixels(), before);
}

TEST_F(KeyPrompt, KeysTypedBeforeAreDroppedAndWhatItCoveredComesBack) {
    WindowHandle handle = window_open(table);
    window_add_text_copy(table, handle, "A message above the prompt");
    // Puts something under the prompt; on an empty screen, a failure to restore what it covered
    // could go unnoticed.
    window_pop_up(table, handle, 1, 6, 4, 14, 0);
    const std::string before = screen_pixels();
    play("\"b\"");
    // A BIOS key word has the scan code in the high byte and the character in the low one. Were
    // this key not dropped, the prompt would return 'a' rather than 'b'.
    pc::bios_push_key(0x1E61);  // "a", typed before the prompt showed
    EXPECT_EQ(key_prompt_wait(screen, 300, 25), 'b');
    EXPECT_EQ(screen_pixels(), before);
    EXPECT_EQ(screen.key_prompt_box[box_top], 300);
}

TEST_F(KeyPrompt, TheKeyIsTakenWhenItComes) {
    play("wait:150 \"k\"");
    const uint32_t start = pc::bios_ticks();
    EXPECT_EQ(key_prompt_wait(screen, 0, 100), 'k');
    // The first picture lasts 101 ticks, so the key arrives 49 ticks into the movement and is
    // still taken on its own tick.
    EXPECT_EQ(pc::bios_ticks() - start, 150u);
}

// A backend that records every timed wait (its length in ticks and the
// screen shown meanwhile) and presses Space at the wait given.
class RecordingBackend : public pc::Backend {
  public:
    explicit RecordingBackend(std::size_t key_at_wait) : key_at_wait_(key_at_wait) {}
    const char* name() const override { return "recording"; }
    uint64_t now_ms() override { return now_; }
    void wait_for_key() override {}
    void wait_until(uint64_t deadline_ms, bool) override {
        const uint32_t before = pc::bios_ticks();
        // The screen is copied before the clock moves, so entry i shows what stood there during
        // wait i.
        screens.push_back(screen_pixels());
        now_ = deadline_ms;
        ticks.push_back(pc::bios_ticks() - before);
        // Waits count from 1, as the current one has already been added. The key is in the queue
        // when this wait returns.
        if (ticks.size() == key_at_wait_) pc::bios_push_key(0x3920);
    }
    void poll_keys() override {}
    void tone(unsigned) override {}
    void prepare_exec() override {}
    std::vector<uint32_t> ticks;
    std::vector<std::string> screens;

  private:
    uint64_t now_ = 0;
    std::size_t key_at_wait_;
};

TEST_F(KeyPrompt, WithAnExtraDelayTheHandFirstMovesAfterItsTicks) {
    auto recording = std::make_unique<RecordingBackend>(4);
    // Taken before ownership moves to the platform, as the pointer is empty afterwards; it is good
    // only while that backend stays installed.
    RecordingBackend& record = *recording;
    pc::backend_install(std::move(recording));
    EXPECT_EQ(key_prompt_wait(screen, 0, 100), pc::key_space);
    ASSERT_EQ(record.ticks.size(), 4u);
    EXPECT_EQ(record.ticks[0], 101u);  // about 5.5 seconds
    EXPECT_EQ(record.ticks[1], 1u);
    EXPECT_NE(record.screens[1], record.screens[0]);  // the hand has risen a pixel
    EXPECT_NE(record.screens[2], record.screens[1]);
}

TEST_F(KeyPrompt, TheHandRisesEachTickAndSinksEveryThird) {
    KeyPromptHand hand;
    hand.extra = 100;
    EXPECT_EQ(hand.frame_ticks(), 101);  // the first picture stays d + 1 ticks
    int ticks = 0;
    // Nine steps up at one tick each give offset 9 and 9 ticks. The tenth step turns round, to
    // offset 8, and its picture lasts 3 ticks.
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
    // The theme editor returns the same key but leaves the hook alone, so the count stays at 1.
    EXPECT_EQ(asked, 1);
    // The hook refers to a local variable and must not outlive this test.
    hooks().exit_question = nullptr;
}

}  // namespace
}  // namespace zesta
