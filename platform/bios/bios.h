#pragma once
// The PC's BIOS as the programs see it: the keyboard type-ahead buffer of
// 16-bit words (scan code high, character low), the tick clock, delays, the
// overscan border colour and one 15-bit random generator.
//
// Every wait blocks in the backend (platform/backend): nothing here spins.
#include <cstdint>

namespace pc {

// A key as the programs handle it: the character code for a key that gives a
// character, 256 plus the BIOS scan code otherwise.
using KeyCode = int16_t;

constexpr KeyCode key_backspace = 8, key_tab = 9, key_enter = 13, key_escape = 27, key_space = 32,
                  key_shift_tab = 271, key_f1 = 315, key_f2 = 316, key_f3 = 317, key_f4 = 318,
                  key_f5 = 319, key_f6 = 320, key_f7 = 321, key_f8 = 322, key_f9 = 323,
                  key_f10 = 324, key_home = 327, key_up = 328, key_page_up = 329, key_left = 331,
                  key_right = 333, key_end = 335, key_down = 336, key_page_down = 337,
                  key_insert = 338, key_delete = 339, key_shift_f10 = 349, key_ctrl_left = 371,
                  key_ctrl_right = 372, key_f12 = 390, key_ctrl_backspace = 127,
                  key_ctrl_c = 3;
// The empty word that Ctrl-Break leaves in the buffer.
constexpr KeyCode key_ctrl_break = 256;

// The low byte when it is not 0, else 256 plus the high byte.
KeyCode key_from_bios(uint16_t word);

// Blocks until a key is in the buffer, then removes and returns it.
uint16_t bios_read_key();
// The keyboard status check: is a key waiting? May admit a key that a test
// script presses "while the program is busy". Never blocks.
bool bios_key_waiting();
// Looks at the buffer only (no status check): used by read-and-drain and flush.
bool bios_buffer_has_key();
// Drops every key in the buffer.
void bios_flush_keys();
// Reads at least one key and drains the buffer; the last key read wins.
KeyCode bios_read_and_drain();
// Puts a word into the type-ahead buffer (backends; tests). A full buffer
// (15 words, as the PC's) drops the key.
void bios_push_key(uint16_t word);

enum class WakeOnKey : bool { no = false, yes = true };
// Waits the given time; with WakeOnKey::yes it ends early as soon as a key is
// in the buffer. Returns whether a key is in the buffer at the end.
bool bios_wait_ms(uint32_t duration_ms, WakeOnKey wake);
bool bios_wait_ticks(uint32_t duration_ticks, WakeOnKey wake);

// The BIOS tick count (about 18.2065 a second), derived from the clock.
uint32_t bios_ticks();
// Milliseconds since the program started (virtual when headless).
uint64_t clock_ms();
void delay_ms(uint32_t duration_ms);
void sleep_s(uint32_t duration_s);

// The overscan border as a 6-bit EGA hardware colour (rgbRGB).
void bios_set_border(uint8_t hardware_colour);
uint8_t bios_border();

// 0 to 32767.
int random15();
void random_seed(uint32_t seed);

}  // namespace pc
