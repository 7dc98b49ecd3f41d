#pragma once
// SDL key presses as PC BIOS keyboard words (scan code high, character low),
// as the standard BIOS keyboard read returns them on a US keyboard.
#include <SDL_keyboard.h>

#include <cstdint>

namespace pc {
// False for a press that gives no BIOS word (a modifier alone, a key the
// standard read does not know).
bool bios_word_for_sdl_key(SDL_Keycode key, uint16_t modifiers, uint16_t& word);
}  // namespace pc
