#pragma once
// Plays a key script into the type-ahead buffer by the rules of when its keys
// arrive. The script has an offer time, the clock time at which its next item
// is offered: at first the start, after an item is taken the time it was
// taken, and `wait:N` adds N ticks to it. Plain keys (and [ ] groups) enter
// only where the program blocks for input; a ~KEY also enters at a status
// check. Snapshots are taken where the program blocks for input.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/key_script.h"

namespace pc {

// The clock the script is played against: virtual, or real time in which
// advancing means waiting.
class ScriptClock {
  public:
    virtual ~ScriptClock() = default;
    virtual uint64_t now() = 0;
    virtual void advance_to(uint64_t ms) = 0;
};

class ScriptPlayer {
  public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(std::vector<ScriptItem> items) : items_(std::move(items)) {}

    enum class Result { key_entered, deadline_first, script_ended };
    // At an input point with an empty buffer: offers items until a key enters
    // the buffer, the next item would be offered after `deadline`, or the
    // script ends by then (the clock is then at the end's offer time).
    Result offer_until(uint64_t deadline, ScriptClock& clock);
    // At a status check: admits a ~KEY whose offer time has come.
    void status_check(ScriptClock& clock);
    bool used_up() const { return next_ >= items_.size(); }
    // The unread rest as script text, with the wait still due before it.
    std::string rest_text(uint64_t now) const;

  private:
    std::vector<ScriptItem> items_;
    size_t next_ = 0;
    uint64_t offer_ms_ = 0;

    void skip_waits();
};

// Where snapshots go: ZESTA_SNAP_DIR, else the working directory.
std::string snapshot_folder();

// The key script named by ZESTA_KEYS (none: an empty script). Ends the
// program with status 2 and a message on a script that cannot be read or
// parsed.
std::vector<ScriptItem> load_key_script_from_environment();
// Writes `text` to a new file for the program started in place of this one
// and points ZESTA_KEYS at it.
void hand_over_key_script(const std::string& text);
// Takes a hand-over back when the other program could not be started: its
// file is removed and ZESTA_KEYS names again what it named before.
void withdraw_key_script_hand_over();

}  // namespace pc
