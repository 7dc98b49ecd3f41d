// The BIOS keyboard: a type-ahead buffer of 15 words, as the PC's, filled by
// the backend and read by the programs. Reads block in the backend; the
// status check lets the backend admit keys pressed "while busy".
#include <array>

#include "platform/backend/backend.h"
#include "platform/bios/activity.h"
#include "platform/bios/bios.h"

namespace pc {

namespace {

// A ring of 16 slots holding at most 15 words: one slot stays free, as in the
// PC's buffer, so head == tail means empty.
struct TypeAhead {
    std::array<uint16_t, 16> words{};
    unsigned head = 0, tail = 0;

    bool empty() const { return head == tail; }
    bool full() const { return (tail + 1) % words.size() == head; }
    void push(uint16_t word) {
        if (full()) return;
        words[tail] = word;
        tail = (tail + 1) % words.size();
    }
    uint16_t pop() {
        const uint16_t word = words[head];
        head = (head + 1) % words.size();
        return word;
    }
};

TypeAhead& type_ahead() {
    static TypeAhead buffer;
    return buffer;
}

// Status checks that found no key, with no other platform call between them
// (counted up to the last limit). Past the first limit each further check
// first waits a little for a key, 1 ms at first and longer the longer the
// run, up to 10 ms: a loop on the check alone then sleeps nearly all the
// time and wakes at most a hundred times a second, a key typed at the
// keyboard ends the wait at once, and a loop that does anything else between
// checks is never slowed.
int empty_status_checks = 0;
constexpr int empty_checks_before_pausing = 100;
constexpr int empty_checks_at_longest_pause = 1000;
constexpr uint32_t shortest_pause_ms = 1, longest_pause_ms = 10;

// Grows evenly from the shortest pause at the first limit to the longest
// at the last.
uint32_t status_check_pause_ms(int empty_checks) {
    const int past = empty_checks - empty_checks_before_pausing;
    constexpr int span = empty_checks_at_longest_pause - empty_checks_before_pausing;
    return shortest_pause_ms +
           static_cast<uint32_t>(past) * (longest_pause_ms - shortest_pause_ms) / span;
}

}  // namespace

void platform_activity() { empty_status_checks = 0; }

void bios_push_key(uint16_t word) { type_ahead().push(word); }

bool bios_buffer_has_key() { return !type_ahead().empty(); }

void bios_flush_keys() {
    platform_activity();
    TypeAhead& buffer = type_ahead();
    buffer.head = buffer.tail;
}

uint16_t bios_read_key() {
    platform_activity();
    while (!bios_buffer_has_key()) backend().wait_for_key();
    return type_ahead().pop();
}

bool bios_key_waiting() {
    if (empty_status_checks < empty_checks_before_pausing)
        backend().poll_keys();
    else
        backend().status_check_pause(status_check_pause_ms(empty_status_checks));
    if (!bios_buffer_has_key()) {
        if (empty_status_checks < empty_checks_at_longest_pause) ++empty_status_checks;
        return false;
    }
    empty_status_checks = 0;
    return true;
}

// The drain looks at the buffer alone: keys typed ahead are read and dropped,
// but nothing more is asked of the backend, so a key script's later keys stay
// where they are.
KeyCode bios_read_and_drain() {
    KeyCode key = 0;
    while (bios_buffer_has_key() || key == 0) key = key_from_bios(bios_read_key());
    return key;
}

}  // namespace pc
