// Key words for the terminal backend: characters get the scan code of the key
// that types them on a US keyboard, special keys the BIOS scan code of the PC
// key with a character byte of 0.
#include "platform/backend/terminal/terminal_keys.h"

#include <array>

namespace pc {
namespace {

// Scan codes of the printable ASCII characters 0x20..0x7E, shifted or not.
constexpr std::array<uint8_t, 95> printable_scan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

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
    switch (character) {
        case '\r':
        case '\n':
            return word(0x1C, '\r');
        case '\t':
            return word(0x0F, '\t');
        case 8:  // Ctrl-Backspace on most terminals; Backspace sends 127
            return word(0x0E, 127);
        case 127:
            return word(0x0E, 8);
        case 27:
            return word(0x01, 27);
        case 0:  // Ctrl-Space / Ctrl-@
            return word(0x03, 0);
        default:
            break;
    }
    if (character >= 1 && character <= 26) {  // Ctrl+letter
        return word(printable_scan['a' + character - 1 - 0x20], character);
    }
    if (character >= 0x20 && character <= 0x7E) {
        return word(printable_scan[character - 0x20], character);
    }
    return word(0, character);
}

uint16_t terminal_special_word(std::string_view curses_name) {
    if (curses_name.empty()) return 0;
    for (const SpecialKey& key : special_keys) {
        if (curses_name == key.name) return key.bios_word;
    }
    return function_key_word(curses_name);
}

}  // namespace pc
