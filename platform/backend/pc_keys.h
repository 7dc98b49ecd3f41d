#pragma once
// The PC keyboard as BIOS words (scan code high, character low), shared by the
// backends that make keys: the key script's names and the characters of a US
// keyboard with their scan codes.
#include <cstdint>
#include <string_view>

namespace pc {

// The BIOS word a key giving `character` produces (its usual scan code, or 0
// for a character no key of a US keyboard types).
uint16_t bios_word_for_character(unsigned char character);

// The BIOS word of a named key ("Enter", "S-F10", "C-Left", ...), matched
// without regard to case; false for an unknown name.
bool bios_word_for_name(std::string_view name, uint16_t& word);

}  // namespace pc
