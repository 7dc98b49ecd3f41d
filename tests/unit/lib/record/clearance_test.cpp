// The wait for network clearance on the headless screen, on a clock that
// records every wait: the waiting window shown once, the jittered first retry
// and then the half-second rhythm, a key dropped, the window gone at once
// when the other holder lets go.
#include "lib/record/clearance.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lib/record/record_file.h"
#include "lib/window/window_draw.h"
#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/dos/dos.h"
#include "platform/video/video.h"
#include "tests/unit/lib/window/screen_fixture.h"
#include "tests/unit/support/scratch_dir.h"

namespace zesta {
namespace {

// Records each timed wait and the screen dump meanwhile; types "x" during
// the first wait and lets the other holder go during wait release_at.
class HolderClock : public pc::Backend {
  public:
    HolderClock(int holder, std::size_t release_at) : holder_(holder), release_at_(release_at) {}
    const char* name() const override { return "holder clock"; }
    uint64_t now_ms() override { return now_; }
    void wait_for_key() override {}
    void wait_until(uint64_t deadline_ms, bool) override {
        waits.push_back(deadline_ms - now_);
        dumps.push_back(pc::video_describe());
        now_ = deadline_ms;
        if (waits.size() == 1) pc::bios_push_key(0x2D78);
        if (waits.size() == release_at_) pc::dos_close(holder_);
    }
    void poll_keys() override {}
    void tone(unsigned) override {}
    void prepare_exec() override {}
    std::vector<uint64_t> waits;
    std::vector<std::string> dumps;

  private:
    uint64_t now_ = 0;
    int holder_;
    std::size_t release_at_;
};

struct Clearance : ScreenTest {
    ScratchFolder folder;
    std::string path = folder.file("INDEX");
    void SetUp() override {
        ScreenTest::SetUp();
        std::ofstream(path, std::ios::binary) << std::string(8, 'r');
    }
};

TEST_F(Clearance, WaitsInHalfSecondsWhileHeldAndGoesOnWhenReleased) {
    const WindowHandle title = window_open(table);
    window_add_text_copy(table, title, "Student sign-in");
    window_show(table, title, 1, 5, 1, 15, 0);
    const int holder = pc::dos_open(path, pc::Access::read_write, pc::Share::deny_all);
    ASSERT_GE(holder, 0);
    auto clock = std::make_unique<HolderClock>(holder, 4);
    HolderClock& record = *clock;
    pc::backend_install(std::move(clock));

    RecordFile file;
    record_file_open(file, path, 8, RecordAccess::read_write);
    ASSERT_GE(file.handle, 0);
    EXPECT_EQ(std::string(file.buffer, 8), std::string(8, 'r'));
    // The try after the wait in which the holder let go succeeds.
    ASSERT_EQ(record.waits.size(), 4u);
    EXPECT_GE(record.waits[0], 1u);
    EXPECT_LE(record.waits[0], static_cast<uint64_t>(clearance_retry_ms));
    for (std::size_t i = 1; i < record.waits.size(); ++i)
        EXPECT_EQ(record.waits[i], static_cast<uint64_t>(clearance_retry_ms)) << i;
    for (const std::string& dump : record.dumps) {
        EXPECT_NE(dump.find("\"Waiting for network clearance.\"\n"
                            "  \"Press ESC to quit the program.\"\n"),
                  std::string::npos)
            << dump;
        EXPECT_EQ(dump.find("Waiting"), dump.rfind("Waiting")) << dump;  // one window
    }
    EXPECT_EQ(table.window_count(), 1);
    EXPECT_EQ(pc::video_describe().find("Waiting"), std::string::npos);
    EXPECT_FALSE(pc::bios_key_waiting());  // the "x" was read and dropped
    record_file_close(file);
}

TEST_F(Clearance, AFreeFileOpensWithoutWaiting) {
    auto clock = std::make_unique<HolderClock>(-1, 0);
    HolderClock& record = *clock;
    pc::backend_install(std::move(clock));
    RecordFile file;
    record_file_open(file, path, 8, RecordAccess::read_write);
    EXPECT_TRUE(record.waits.empty());
    EXPECT_EQ(table.window_count(), 0);
    record_file_close(file);
}

}  // namespace
}  // namespace zesta
