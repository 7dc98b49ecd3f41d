// When a key script's keys reach the program: plain keys only where it
// blocks for input, ~KEY at a status check, groups whole, waits in ticks of
// the virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/bios.h"
#include "platform/bios/ticks.h"
#include "platform/video/video.h"

namespace {

// A fixed start, so tick boundaries fall at the same moments in every run.
const int fixed_start = setenv("ZESTA_NOW", "2026-03-02T09:30:00", 1);

class Delivery : public ::testing::Test {
  protected:
    void play(const char* script) {
        pc::bios_flush_keys();
        pc::backend_install(pc::make_headless_backend_with_script(script));
    }
};

TEST_F(Delivery, EachReadTakesOneKeyOfTheScript) {
    play("\"abc\" Enter");
    EXPECT_EQ(pc::bios_read_and_drain(), 'a');
    EXPECT_EQ(pc::bios_read_and_drain(), 'b');
    EXPECT_FALSE(pc::bios_buffer_has_key());
    EXPECT_EQ(pc::bios_read_and_drain(), 'c');
}

TEST_F(Delivery, AGroupIsTypedAheadWhole) {
    play("[ \"a\" \"b\" \"c\" ] \"d\"");
    EXPECT_EQ(pc::bios_read_and_drain(), 'c');
    EXPECT_EQ(pc::bios_read_and_drain(), 'd');
}

TEST_F(Delivery, FlushAndStatusCheckLeavePlainKeysInTheScript) {
    play("\"a\" \"b\" \"c\"");
    EXPECT_EQ(pc::bios_read_key(), 0x1E61);
    EXPECT_FALSE(pc::bios_key_waiting());
    pc::bios_flush_keys();
    EXPECT_EQ(pc::bios_read_key(), 0x3062);
}

TEST_F(Delivery, BusyKeyComesAtTheStatusCheckNotAtTheReadBeforeIt) {
    play("\"a\" ~Esc \"b\"");
    EXPECT_EQ(pc::bios_read_and_drain(), 'a');
    EXPECT_FALSE(pc::bios_buffer_has_key());
    EXPECT_TRUE(pc::bios_key_waiting());
    EXPECT_EQ(pc::bios_read_and_drain(), pc::key_escape);
    EXPECT_FALSE(pc::bios_key_waiting());
    EXPECT_EQ(pc::bios_read_and_drain(), 'b');
}

// A loop on the status check alone, as classic programs wrote them: past
// 100 empty checks each one lets time pass, 1 ms at first and up to 10 ms
// after 1,000, so the loop sleeps instead of taking a core, and the
// script's clock moves on to the ~KEY, which is seen within 10 ms of its
// time however long the loop has run.
TEST_F(Delivery, ALoopOnTheStatusCheckAloneEndsAtTheNextBusyKey) {
    for (const uint32_t ticks : {5u, 20u, 400u}) {
        SCOPED_TRACE(ticks);
        play(("wait:" + std::to_string(ticks) + " ~Esc \"a\"").c_str());
        const uint64_t start = pc::clock_ms();
        const uint64_t key_at = pc::clock_ms_after_ticks(start, ticks);
        int checks = 0;
        while (!pc::bios_key_waiting()) ++checks;
        EXPECT_EQ(pc::key_from_bios(pc::bios_read_key()), pc::key_escape);
        EXPECT_GE(pc::clock_ms(), key_at);
        EXPECT_LE(pc::clock_ms(), key_at + 10);
        const uint64_t waited = pc::clock_ms() - start;
        // Every check past the first 100 waited at least 1 ms, and those
        // past 1,000 the longest pause.
        EXPECT_LE(checks, 100 + static_cast<int>(waited));
        if (waited > 6000) {
            EXPECT_LT(checks, 1000 + static_cast<int>(waited) / 10 + 1);
        }
        EXPECT_EQ(pc::bios_read_and_drain(), 'a');
    }
}

// Between checks that do any other work (here: drawing) nothing waits.
TEST_F(Delivery, ChecksBetweenOtherWorkNeverWait) {
    play("wait:5 ~Esc");
    const uint64_t start = pc::clock_ms();
    for (int i = 0; i < 1000; ++i) {
        pc::framebuffer_touch(0, 0);
        EXPECT_FALSE(pc::bios_key_waiting());
    }
    EXPECT_EQ(pc::clock_ms(), start);
}

TEST_F(Delivery, BusyKeyAtABlockingPointComesFirst) {
    play("~Esc");
    EXPECT_EQ(pc::bios_read_and_drain(), pc::key_escape);
}

TEST_F(Delivery, TimedWaitEndsAtOnceOnAKey) {
    play("\"x\" \"y\"");
    const uint64_t start = pc::clock_ms();
    EXPECT_TRUE(pc::bios_wait_ticks(100, pc::WakeOnKey::yes));
    EXPECT_EQ(pc::clock_ms(), start);
    EXPECT_EQ(pc::bios_read_key(), 0x2D78);
}

TEST_F(Delivery, TimedWaitRunsItsTicksWhenTheKeyIsLater) {
    play("wait:200 \"x\"");
    const uint32_t start = pc::bios_ticks();
    EXPECT_FALSE(pc::bios_wait_ticks(100, pc::WakeOnKey::yes));
    EXPECT_EQ(pc::bios_ticks() - start, 100u);
    // The key comes 200 ticks after the start, not 200 after the wait.
    EXPECT_TRUE(pc::bios_wait_ticks(150, pc::WakeOnKey::yes));
    EXPECT_EQ(pc::bios_ticks() - start, 200u);
}

TEST_F(Delivery, DelaysMoveTheClockAndTakeNoKey) {
    play("\"x\"");
    const uint64_t start = pc::clock_ms();
    pc::delay_ms(250);
    EXPECT_FALSE(pc::bios_wait_ms(100, pc::WakeOnKey::no));
    pc::sleep_s(2);
    EXPECT_EQ(pc::clock_ms() - start, 2350u);
    EXPECT_FALSE(pc::bios_buffer_has_key());
    // A key offered in the past comes at once.
    EXPECT_EQ(pc::bios_read_key(), 0x2D78);
    EXPECT_EQ(pc::clock_ms() - start, 2350u);
}

TEST_F(Delivery, ReadMovesTheClockToTheOfferTime) {
    play("wait:91 \"x\"");
    const uint32_t start = pc::bios_ticks();
    pc::bios_read_key();
    EXPECT_EQ(pc::bios_ticks() - start, 91u);
    EXPECT_NEAR(static_cast<double>(pc::clock_ms()), 91 * 54.925, 55.0);
}

TEST_F(Delivery, ScriptEndStopsTheRun) {
    play("\"a\"");
    pc::bios_read_key();
    EXPECT_EXIT(pc::bios_read_key(), ::testing::ExitedWithCode(3), "key script ended");
}

// After the last item, delays and status checks go on; a wait that would
// take a key ends the run like a read, even a wait of no time at all.
TEST_F(Delivery, ScriptEndStopsTheRunAtAWaitThatWakesOnAKey) {
    for (const uint32_t ticks : {5u, 0u}) {
        play("\"a\" wait:3");
        pc::bios_read_key();
        pc::delay_ms(1000);
        EXPECT_FALSE(pc::bios_key_waiting());
        EXPECT_FALSE(pc::bios_wait_ticks(20, pc::WakeOnKey::no));
        EXPECT_EXIT(pc::bios_wait_ticks(ticks, pc::WakeOnKey::yes), ::testing::ExitedWithCode(3),
                    "key script ended")
            << ticks;
    }
}

}  // namespace
