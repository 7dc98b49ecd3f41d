// Key words for the terminal backend: characters get the scan code of the key
// that types them on a US keyboard (the table the other backends share),
// special keys the BIOS scan code of the PC key with a character byte of 0.
#include "platform/backend/terminal/terminal_keys.h"

#include "platform/backend/pc_keys.h"

namespace pc {
namespace {

constexpr uint16_t word(uint8_t scan, uint8_t character) {
    return static_cast<uint16_t>(scan << 8 | character);
}

struct SpecialKey {
    const char* name;
    uint16_t bios_word;
};

// Shifted arrows and the keypad's corner keys act as the plain keys: the
// BIOS gives the same words for them.
constexpr SpecialKey special_keys[] = {
    {"KEY_ENTER", 0x1C0D},  {"KEY_BACKSPACE", 0x0E08}, {"KEY_BTAB", 0x0F00},
    {"KEY_HOME", 0x4700},   {"KEY_A1", 0x4700},        {"KEY_SHOME", 0x4700},
    {"KEY_UP", 0x4800},     {"KEY_SR", 0x4800},        {"KEY_PPAGE", 0x4900},
    {"KEY_A3", 0x4900},     {"KEY_SPREVIOUS", 0x4900}, {"KEY_LEFT", 0x4B00},
    {"KEY_SLEFT", 0x4B00},  {"KEY_B2", 0x4C00},        {"KEY_RIGHT", 0x4D00},
    {"KEY_SRIGHT", 0x4D00}, {"KEY_END", 0x4F00},       {"KEY_C1", 0x4F00},
    {"KEY_SEND", 0x4F00},   {"KEY_DOWN", 0x5000},      {"KEY_SF", 0x5000},
    {"KEY_NPAGE", 0x5100},  {"KEY_C3", 0x5100},        {"KEY_SNEXT", 0x5100},
    {"KEY_IC", 0x5200},     {"KEY_SIC", 0x5200},       {"KEY_DC", 0x5300},
    {"KEY_SDC", 0x5300},    {"kLFT5", 0x7300},         {"kRIT5", 0x7400},
    {"kEND5", 0x7500},      {"kNXT5", 0x7600},         {"kHOM5", 0x7700},
    {"kPRV5", 0x8400},      {"kUP5", 0x8D00},          {"kDN5", 0x9100},
    {"kDC5", 0x9300},       {"kIC5", 0x9200},
};

// "KEY_F(n)": F1..F10 are scan 0x3B..0x44; terminals send Shift-F1..F10 as
// F13..F22 and Ctrl-F1..F10 as F25..F34, the BIOS's 0x54..0x5D and 0x5E..0x67.
uint16_t function_key_word(std::string_view name) {
    constexpr std::string_view prefix = "KEY_F(";
    if (name.substr(0, prefix.size()) != prefix || name.back() != ')') return 0;
    int number = 0;
    for (char digit : name.substr(prefix.size(), name.size() - prefix.size() - 1)) {
        if (digit < '0' || digit > '9' || number > 100) return 0;
        number = number * 10 + (digit - '0');
    }
    if (number >= 1 && number <= 10) return word(static_cast<uint8_t>(0x3A + number), 0);
    if (number == 11) return word(0x85, 0);
    if (number == 12) return word(0x86, 0);
    if (number >= 13 && number <= 22) return word(static_cast<uint8_t>(0x54 + number - 13), 0);
    if (number >= 25 && number <= 34) return word(static_cast<uint8_t>(0x5E + number - 25), 0);
    return 0;
}

}  // namespace

uint16_t terminal_character_word(unsigned char character) {
    // A terminal's Backspace sends 127 and Ctrl-Backspace 8, the other way
    // round from the PC's characters; Enter may come as a line feed.
    switch (character) {
        case 127:
            return bios_word_for_character(8);
        case 8:
            return bios_word_for_character(127);
        case '\n':
            return bios_word_for_character('\r');
        case 0:  // Ctrl-Space / Ctrl-@
            return word(0x03, 0);
        default:
            return bios_word_for_character(character);
    }
}

uint16_t terminal_alt_word(unsigned char character) {
    if (character >= '1' && character <= '9')
        return word(static_cast<uint8_t>(0x77 + character - '0'), 0);
    if (character == '0') return word(0x81, 0);
    if (character == '-') return word(0x82, 0);
    if (character == '=') return word(0x83, 0);
    const bool letter =
        (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (!letter) return 0;
    return word(static_cast<uint8_t>(bios_word_for_character(character) >> 8), 0);
}

uint16_t terminal_special_word(std::string_view curses_name) {
    if (curses_name.empty()) return 0;
    for (const SpecialKey& key : special_keys) {
        if (curses_name == key.name) return key.bios_word;
    }
    return function_key_word(curses_name);
}

}  // namespace pc
