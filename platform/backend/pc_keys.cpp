/*
 * Gives the 16-bit BIOS word for a character or a named key, with the scan code in the high byte
 * and the character code in the low byte. Characters get their scan code from their place in rows
 * that follow the US keyboard, while names are looked up in a fixed table without regard to case.
 */
#include "platform/backend/pc_keys.h"

#include <array>
#include <cctype>

namespace pc {

namespace {

// Scan codes of the US layout for the printable characters 32..126.
uint8_t printable_scan_code(unsigned char character) {
    static constexpr std::string_view rows[] = {
        // Each string lists characters whose key has the scan code `first`
        // onwards, unshifted and shifted layouts side by side.
        "1234567890-=", "!@#$%^&*()_+",  "qwertyuiop[]", "QWERTYUIOP{}",
        "asdfghjkl;'`", "ASDFGHJKL:\"~", "zxcvbnm,./",   "ZXCVBNM<>?",
    };
    // Runs parallel to rows. 'B' is at index 4 of its row, so its scan code is 0x2C + 4 = 0x30.
    static constexpr uint8_t first[] = {0x02, 0x02, 0x10, 0x10, 0x1E, 0x1E, 0x2C, 0x2C};
    for (size_t row = 0; row < std::size(rows); ++row) {
        const size_t at = rows[row].find(static_cast<char>(character));
        if (at != std::string_view::npos) return static_cast<uint8_t>(first[row] + at);
    }
    // Kept out of the rows because the code does not follow on: the grave accent ends its row at
    // 0x29, and one more place would give 0x2A.
    if (character == '\\' || character == '|') return 0x2B;
    if (character == ' ') return 0x39;
    return 0;
}

struct NamedKey {
    std::string_view name;
    uint16_t word;
};

// Keys that type no character have a low byte of 0. The array size must match the list, since
// spare entries would have empty names and match an empty name.
constexpr std::array<NamedKey, 32> named_keys = {{
    {"Enter", 0x1C0D},  {"Esc", 0x011B},     {"Tab", 0x0F09},       {"S-Tab", 0x0F00},
    {"BS", 0x0E08},     {"Space", 0x3920},   {"Ins", 0x5200},       {"Del", 0x5300},
    {"Home", 0x4700},   {"End", 0x4F00},     {"PgUp", 0x4900},      {"PgDn", 0x5100},
    {"Up", 0x4800},     {"Down", 0x5000},    {"Left", 0x4B00},      {"Right", 0x4D00},
    {"C-Left", 0x7300}, {"C-Right", 0x7400}, {"C-BS", 0x0E7F},      {"F1", 0x3B00},
    {"F2", 0x3C00},     {"F3", 0x3D00},      {"F4", 0x3E00},        {"F5", 0x3F00},
    {"F6", 0x4000},     {"F7", 0x4100},      {"F8", 0x4200},        {"F9", 0x4300},
    {"F10", 0x4400},    {"S-F10", 0x5D00},   {"Backspace", 0x0E08}, {"F12", 0x8600},
}};

// Comparing lengths first keeps b[i] in range and stops F1 from matching F10.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

uint16_t bios_word_for_character(unsigned char character) {
    uint8_t scan = 0;
    // These codes are also Ctrl plus a letter and must be caught before the default. Otherwise 13
    // would get the scan code of M and give 0x320D instead of Enter's 0x1C0D.
    switch (character) {
        case 8:
        case 127:
            scan = 0x0E;  // Backspace, Ctrl-Backspace
            break;
        case 9:
            scan = 0x0F;
            break;
        case 10:
        case 13:
            scan = 0x1C;  // Ctrl-Enter, Enter
            break;
        case 27:
            scan = 0x01;
            break;
        default:
            // Code 3 maps to 'c' and gives 0x2E03. Codes that no branch covers, such as 0x82, keep
            // scan code 0 and give 0x0082.
            if (character >= 1 && character <= 26)  // Ctrl plus a letter
                scan = printable_scan_code(static_cast<unsigned char>('a' + character - 1));
            else if (character >= 32 && character < 127)
                scan = printable_scan_code(character);
    }
    return static_cast<uint16_t>(scan << 8 | character);
}

// On an unknown name word is left as it was.
bool bios_word_for_name(std::string_view name, uint16_t& word) {
    for (const NamedKey& key : named_keys)
        if (same_name(key.name, name)) {
            word = key.word;
            return true;
        }
    return false;
}

}  // namespace pc
