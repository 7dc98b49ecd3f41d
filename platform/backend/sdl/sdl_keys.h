#pragma once
// SDL key presses and typed text as PC BIOS keyboard words (scan code high,
// character low). Keys without a character (cursor and function keys, Enter,
// Backspace, Esc, Tab, Space, the keypad, Ctrl and Alt combinations) give
// the words of the standard BIOS keyboard read on a US keyboard; printable
// characters come from SDL's text input, so the desktop's layout, dead keys
// and compose decide what a key types, and each becomes its PC character.
#include <SDL_keyboard.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace pc {
// The key-down path alone: false for a press that gives no BIOS word (a
// modifier alone, a character key without Ctrl or Alt, a key the standard
// read does not know).
bool bios_word_for_sdl_key(SDL_Keycode key, uint16_t modifiers, uint16_t& word);

// The window's keyboard: key presses and the text input that follows them.
class SdlKeyboard {
  public:
    enum class Press {
        word,       // the press gives `word`; text sent for it is dropped
        swallowed,  // no word (Ctrl or Alt with a key the BIOS gives nothing for)
        text,       // no word of its own: its character, if any, comes as text
    };
    Press key_down(const SDL_Keysym& key, uint16_t& word);
    // The words of the characters typed, in order; a character that code
    // page 437 has no byte for gives none.
    std::vector<uint16_t> text_input(std::string_view utf8);

  private:
    uint8_t last_scan_ = 0;             // of the last key pressed
    bool text_belongs_to_key_ = false;  // the last press's text is no typing
};
}  // namespace pc
