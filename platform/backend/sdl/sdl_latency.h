#pragma once
// A benchmark aid: with ZESTA_LATENCY_LOG=FILE set, the time from each key
// press arriving from SDL to the end of the present that shows its effect
// (its pixels sent to the display) is appended to FILE, one line of
// microseconds per key. A key whose effect is
// not on the screen by the time the program next sits idle (it changed
// nothing) is left out. Without the setting nothing is recorded.
#include <cstdint>
#include <cstdio>

namespace pc {

class KeyLatencyLog {
  public:
    // Opens the file named by ZESTA_LATENCY_LOG, if that is set.
    KeyLatencyLog();
    ~KeyLatencyLog();
    KeyLatencyLog(const KeyLatencyLog&) = delete;
    KeyLatencyLog& operator=(const KeyLatencyLog&) = delete;

    // A key press has just given the program a key.
    void key_arrived();
    // A present has just ended: every key waiting for one is written out.
    void presented();
    // The program waits with nothing left to present: the keys waiting for a
    // present changed nothing.
    void forget_unseen() { pending_count_ = 0; }

  private:
    std::FILE* file_ = nullptr;
    // More keys than the type-ahead buffer holds are never waiting at once;
    // any beyond this are not measured.
    static constexpr int max_pending = 32;
    uint64_t pending_[max_pending] = {};
    int pending_count_ = 0;
};

}  // namespace pc
