#pragma once
// Translation of the keys a terminal sends into BIOS keyboard words (scan code
// high, character low), the same words the PC keyboard and the SDL backend
// give. Kept free of ncurses so it can be tested as a table: special keys are
// named by the names ncurses gives them ("KEY_UP", "KEY_F(1)", "kLFT5").
#include <cstdint>
#include <string_view>

namespace pc {

// The BIOS word of a character key (0..255): its character with the scan code
// of the US keyboard key that types it; control codes as Ctrl+letter, Enter,
// Tab, Backspace and Esc. Scan 0 for a character no key types.
uint16_t terminal_character_word(unsigned char character);

// The BIOS word of Alt with a character key, which terminals send as Esc and
// the character: letters and the top row's digits, '-' and '='; 0 for the
// rest (then the two are separate keys).
uint16_t terminal_alt_word(unsigned char character);

// The BIOS word of a special key by its ncurses name; 0 for a key the PC
// keyboard has no word for (the caller drops it).
uint16_t terminal_special_word(std::string_view curses_name);

}  // namespace pc
