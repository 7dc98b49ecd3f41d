/*
 * Gives keys without a character codes from 256 up: 0x3B00 becomes 256 + 59 = 315.
 */
#include "platform/bios/bios.h"

namespace pc {

KeyCode key_from_bios(uint16_t word) {
    const uint8_t character = word & 0xFF;
    if (character != 0) return character;
    return static_cast<KeyCode>(256 + (word >> 8));
}

}  // namespace pc
