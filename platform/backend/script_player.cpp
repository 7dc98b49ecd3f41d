#include "platform/backend/script_player.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/bios/bios.h"
#include "platform/bios/ticks.h"
#include "platform/video/video.h"

namespace pc {

namespace {

// A script handed to a program started in place of this one lives in a file
// of its own, which that program removes once it has read it.
constexpr const char* handover_variable = "ZESTA_KEYS_HANDOVER";

// The hand-over in progress: its file, and ZESTA_KEYS as it was before.
struct HandOver {
    std::string path;
    bool had_keys = false;
    std::string previous_keys;
};
HandOver pending_hand_over;

void restore_variable(const char* name, bool was_set, const std::string& value) {
    if (was_set)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}

// Writes the script for the next program to a new file of its own (0600) in
// folder; its path, or "" when the file could not be written whole.
std::string write_hand_over_file(const std::string& folder, const std::string& text) {
    std::string path = folder + "/zesta-keys-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return {};
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0 || done < text.size()) {
        unlink(path.c_str());
        return {};
    }
    return path;
}

[[noreturn]] void script_fault(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "key script %s: %s\n", path.c_str(), what.c_str());
    std::exit(2);
}

}  // namespace

std::string snapshot_folder() {
    const char* dir = std::getenv("ZESTA_SNAP_DIR");
    return dir != nullptr && *dir != '\0' ? dir : ".";
}

void ScriptPlayer::skip_waits() {
    while (next_ < items_.size() && items_[next_].kind == ScriptItem::Kind::wait)
        offer_ms_ = clock_ms_after_ticks(offer_ms_, items_[next_++].ticks);
}

ScriptPlayer::Result ScriptPlayer::offer_until(uint64_t deadline, ScriptClock& clock) {
    for (;;) {
        skip_waits();
        if (offer_ms_ > deadline) return Result::deadline_first;
        clock.advance_to(offer_ms_);
        if (used_up()) return Result::script_ended;
        const ScriptItem& item = items_[next_++];
        offer_ms_ = clock.now();
        if (item.kind == ScriptItem::Kind::snap) {
            video_snapshot(snapshot_folder(), item.name);
            continue;
        }
        for (const uint16_t word : item.words) bios_push_key(word);
        return Result::key_entered;
    }
}

void ScriptPlayer::status_check(ScriptClock& clock) {
    skip_waits();
    if (used_up() || !items_[next_].busy || offer_ms_ > clock.now()) return;
    for (const uint16_t word : items_[next_++].words) bios_push_key(word);
    offer_ms_ = clock.now();
}

std::string ScriptPlayer::rest_text(uint64_t now) const {
    std::string text;
    if (offer_ms_ > now) {
        // Whole ticks, rounded up, so no key comes earlier than it would have.
        const uint64_t due_ms = offer_ms_ - now;
        text = "wait:" + std::to_string((due_ms * 1193182 + 65536000 - 1) / 65536000) + "\n";
    }
    return text + format_key_script(items_, next_);
}

std::vector<ScriptItem> load_key_script_from_environment() {
    const char* path = std::getenv("ZESTA_KEYS");
    if (path == nullptr || *path == '\0') return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) script_fault(path, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const char* handover = std::getenv(handover_variable);
    if (handover != nullptr && std::string(handover) == path) {
        unlink(path);
        unsetenv(handover_variable);
    }
    std::vector<ScriptItem> items;
    std::string error;
    if (!parse_key_script(text.str(), items, error)) script_fault(path, error);
    return items;
}

void hand_over_key_script(const std::string& text) {
    withdraw_key_script_hand_over();  // an earlier one whose exec failed
    std::string path;
    const char* folders[] = {std::getenv("ZESTA_SNAP_DIR"), std::getenv("TMPDIR"), "/tmp"};
    for (const char* folder : folders) {
        if (folder == nullptr || *folder == '\0') continue;
        path = write_hand_over_file(folder, text);
        if (!path.empty()) break;
    }
    // The next program would otherwise start the script over, or lose its end.
    if (path.empty()) script_fault("hand-over", "cannot be written for the next program");
    const char* previous = std::getenv("ZESTA_KEYS");
    pending_hand_over = HandOver{path, previous != nullptr, previous != nullptr ? previous : ""};
    setenv("ZESTA_KEYS", path.c_str(), 1);
    setenv(handover_variable, path.c_str(), 1);
}

void withdraw_key_script_hand_over() {
    if (pending_hand_over.path.empty()) return;
    unlink(pending_hand_over.path.c_str());
    restore_variable("ZESTA_KEYS", pending_hand_over.had_keys, pending_hand_over.previous_keys);
    unsetenv(handover_variable);
    pending_hand_over = HandOver{};
}

}  // namespace pc
