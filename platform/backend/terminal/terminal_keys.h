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

// The BIOS word of a character the terminal decoded from its UTF-8 input:
// ASCII as terminal_character_word, any other as its PC character (scan 0);
// 0 for a character the PC set has no byte for (the caller drops it, as the
// window drops an unknown key).
uint16_t terminal_unicode_word(char32_t character);

// The BIOS word of Alt with a character key, which terminals send as Esc and
// the character: letters and the top row's digits, '-' and '='; 0 for the
// rest (then the two are separate keys).
uint16_t terminal_alt_word(unsigned char character);

// How a terminal numbers the function keys beyond F10. xterm's F13..F22 are
// Shift-F1..F10 (and F25..F34 Ctrl-F1..F10); the Linux console, and a VT220
// description used on it, sends its Shift-F3..F10 as F13..F20 ("\E[25~" to
// "\E[34~"), its Shift-F1 and F2 as F11 and F12.
enum class ShiftedFunctionKeys { xterm, console };

// The BIOS word of a special key by its ncurses name; 0 for a key the PC
// keyboard has no word for (the caller drops it).
uint16_t terminal_special_word(std::string_view curses_name,
                               ShiftedFunctionKeys shifted = ShiftedFunctionKeys::xterm);

// An escape sequence the terminal's description does not name, read whole:
// the bytes after Esc ("[1;5D", "OP", "[21;2~", "[34~"). Whether the bytes
// so far end a sequence (a CSI's final byte, an SS3's letter)...
bool terminal_sequence_complete(std::string_view sequence);
// ...and its BIOS word, for the common xterm and Linux console forms; 0 for
// any other sequence, which is dropped as one unknown key.
uint16_t terminal_sequence_word(std::string_view sequence);

}  // namespace pc
