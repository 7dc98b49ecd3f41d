// The wall clock's text form, the tick count, the random generator and the
// speaker's trace lines, on a fixed start time and the virtual clock.
#include "platform/bios/clock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/bios.h"
#include "platform/bios/civil_time.h"
#include "platform/speaker/speaker.h"

namespace {

const int fixed_start = setenv("ZESTA_NOW", "2026-03-02T09:30:00", 1);

TEST(CivilTime, ParsesOnlyWholeValidDateTimes) {
    const struct {
        const char* text;
        bool valid;
        int64_t seconds;
    } cases[] = {
        {"1970-01-01T00:00:00", true, 0},          {"2026-03-02T09:30:00", true, 1772443800},
        {"2024-02-29T23:59:59", true, 1709251199}, {"2023-02-29T00:00:00", false, 0},
        {"2026-13-01T00:00:00", false, 0},         {"2026-03-02T24:00:00", false, 0},
        {"2026-03-02 09:30:00", false, 0},         {"2026-03-02T09:30:00Z", false, 0},
        {"2026-3-2T09:30:00", false, 0},           {"", false, 0},
    };
    for (const auto& c : cases) {
        int64_t seconds = -1;
        EXPECT_EQ(pc::parse_civil_time(c.text, seconds), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(seconds, c.seconds) << c.text;
            EXPECT_EQ(pc::format_civil_time(seconds), c.text);
        }
    }
}

class OnTheVirtualClock : public ::testing::Test {
  protected:
    void SetUp() override {
        pc::bios_flush_keys();
        pc::backend_install(pc::make_headless_backend_with_script("\"k\""));
    }
};

TEST_F(OnTheVirtualClock, TicksCountFromMidnightAtTheBiosRate) {
    EXPECT_EQ(pc::clock_start_local_seconds(), 1772443800);
    // 09:30:00 is 34,200 s after midnight: 622,662.7 ticks.
    EXPECT_EQ(pc::bios_ticks(), 622662u);
    pc::sleep_s(10);
    EXPECT_EQ(pc::bios_ticks(), 622844u);
    EXPECT_EQ(pc::clock_local_ms(), 1772443810000);
}

TEST_F(OnTheVirtualClock, RandomNumbersAreFifteenBitAndFollowTheSeed) {
    pc::random_seed(12345);
    int first[8];
    for (int& value : first) {
        value = pc::random15();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 32767);
    }
    pc::random_seed(12345);
    for (const int value : first) EXPECT_EQ(pc::random15(), value);
    int highest = 0;
    for (int i = 0; i < 10000; ++i) highest = std::max(highest, pc::random15());
    EXPECT_GT(highest, 32000);
}

// Runs that share a ZESTA_NOW draw the same numbers: a generator nobody
// seeded takes the start time as its seed. The check runs in a freshly
// started copy of this test, where nothing has drawn a number yet.
TEST_F(OnTheVirtualClock, UnseededNumbersFollowTheStartTime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int first[4];
            for (int& value : first) value = pc::random15();
            pc::random_seed(static_cast<uint32_t>(pc::clock_start_local_seconds()));
            bool same = true;
            for (const int value : first) same = same && pc::random15() == value;
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

std::string read_all(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(OnTheVirtualClock, TonesAreTracedWithTheirLength) {
    char path[] = "/tmp/zesta-trace-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    setenv("ZESTA_TRACE", path, 1);
    const uint64_t start = pc::clock_ms();
    pc::speaker_beep(550, 200);
    EXPECT_EQ(pc::clock_ms() - start, 200u);
    pc::speaker_tone(440);
    pc::delay_ms(120);
    pc::speaker_tone(880);  // a new tone ends the last
    pc::delay_ms(30);
    pc::speaker_off();
    pc::speaker_off();
    pc::trace_line("console \"x\"");
    unsetenv("ZESTA_TRACE");
    pc::trace_line("not traced");
    EXPECT_EQ(read_all(path), "beep 550 200\nbeep 440 120\nbeep 880 30\nconsole \"x\"\n");
    unlink(path);
}

}  // namespace
