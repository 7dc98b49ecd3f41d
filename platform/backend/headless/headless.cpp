// The headless backend. The program's blocking calls are the only places
// where time passes and where the key script is played; when the script is
// used up and the program waits for a key, the run ends with status 3.
#include "platform/backend/headless/headless.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/backend/factories.h"
#include "platform/backend/script_player.h"
#include "platform/bios/bios.h"
#include "platform/bios/civil_time.h"
#include "platform/bios/clock.h"
#include "platform/video/video.h"

namespace pc {

namespace {

class VirtualClock : public ScriptClock {
  public:
    uint64_t now() override { return ms_; }
    void advance_to(uint64_t ms) override {
        if (ms > ms_) ms_ = ms;
    }

  private:
    uint64_t ms_ = 0;
};

// ZESTA_CLOCK=real: waits take real time, for runs that involve other
// processes.
class RealClock : public ScriptClock {
  public:
    uint64_t now() override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }
    void advance_to(uint64_t ms) override {
        for (uint64_t at = now(); at < ms; at = now()) {
            const uint64_t left = ms - at;
            struct timespec pause {
                static_cast<time_t>(left / 1000), static_cast<long>(left % 1000) * 1000000
            };
            nanosleep(&pause, nullptr);
        }
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::unique_ptr<ScriptClock> clock_from_environment() {
    const char* kind = std::getenv("ZESTA_CLOCK");
    if (kind != nullptr && std::strcmp(kind, "real") == 0) return std::make_unique<RealClock>();
    return std::make_unique<VirtualClock>();
}

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(std::vector<ScriptItem> script)
        : clock_(clock_from_environment()), player_(std::move(script)) {}

    const char* name() const override { return "headless"; }
    uint64_t now_ms() override { return clock_->now(); }

    void wait_for_key() override {
        if (bios_buffer_has_key()) return;
        if (player_.offer_until(std::numeric_limits<uint64_t>::max(), *clock_) ==
            ScriptPlayer::Result::script_ended)
            end_of_script();
    }

    void wait_until(uint64_t deadline_ms, bool wake_on_key) override {
        if (wake_on_key) {
            if (bios_buffer_has_key()) return;
            switch (player_.offer_until(deadline_ms, *clock_)) {
                case ScriptPlayer::Result::key_entered:
                    return;
                case ScriptPlayer::Result::script_ended:
                    end_of_script();
                case ScriptPlayer::Result::deadline_first:
                    break;
            }
        }
        clock_->advance_to(deadline_ms);
    }

    void poll_keys() override { player_.status_check(*clock_); }

    // Time passes, so a ~KEY after a wait:N comes in the end; plain keys
    // stay in the script.
    void status_check_pause(uint32_t pause_ms) override {
        clock_->advance_to(clock_->now() + pause_ms);
        player_.status_check(*clock_);
    }

    void tone(unsigned) override {}  // the speaker traces its tones itself

    void prepare_exec() override {
        const uint64_t now = clock_->now();
        hand_over_key_script(player_.rest_text(now));
        const std::string time =
            format_civil_time(clock_start_local_seconds() + static_cast<int64_t>(now / 1000));
        setenv("ZESTA_NOW", time.c_str(), 1);
        setenv("ZESTA_DISPLAY", "headless", 1);
    }

    void exec_failed() override { withdraw_key_script_hand_over(); }

  private:
    std::unique_ptr<ScriptClock> clock_;
    ScriptPlayer player_;

    [[noreturn]] void end_of_script() {
        const char* snap_dir = std::getenv("ZESTA_SNAP_DIR");
        if (snap_dir != nullptr && *snap_dir != '\0') video_snapshot(snap_dir, "end");
        std::fflush(stdout);
        std::fputs("key script ended\n", stderr);
        trace_line("exit 3");
        // At once: the program's end-of-run handlers do not run.
        _exit(3);
    }
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() {
    return std::make_unique<HeadlessBackend>(load_key_script_from_environment());
}

std::unique_ptr<Backend> make_headless_backend_with_script(std::string_view script) {
    std::vector<ScriptItem> items;
    std::string error;
    if (!parse_key_script(script, items, error)) {
        std::fprintf(stderr, "key script: %s\n", error.c_str());
        std::exit(2);
    }
    return std::make_unique<HeadlessBackend>(std::move(items));
}

}  // namespace pc
