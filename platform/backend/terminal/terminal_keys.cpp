// Key words for the terminal backend: characters get the scan code of the key
// that types them on a US keyboard (the table the other backends share),
// special keys the BIOS scan code of the PC key with a character byte of 0.
#include "platform/backend/terminal/terminal_keys.h"

#include "platform/backend/pc_keys.h"
#include "platform/charset/cp437.h"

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
    {"kDC5", 0x9300},       {"kIC5", 0x9200},          {"KEY_FIND", 0x4700},
    {"KEY_SELECT", 0x4F00},
};

// Function key n (1 to 34) as the terminal numbers it: F1..F10 are scan
// 0x3B..0x44, F11 and F12 0x85 and 0x86, Shift-F1..F10 0x54..0x5D and
// Ctrl-F1..F10 0x5E..0x67.
uint16_t function_key_number_word(int number, ShiftedFunctionKeys shifted) {
    if (number >= 1 && number <= 10) return word(static_cast<uint8_t>(0x3A + number), 0);
    if (number == 11) return word(0x85, 0);
    if (number == 12) return word(0x86, 0);
    if (shifted == ShiftedFunctionKeys::console) {
        if (number >= 13 && number <= 20) return word(static_cast<uint8_t>(0x56 + number - 13), 0);
        return 0;
    }
    if (number >= 13 && number <= 22) return word(static_cast<uint8_t>(0x54 + number - 13), 0);
    if (number >= 25 && number <= 34) return word(static_cast<uint8_t>(0x5E + number - 25), 0);
    return 0;
}

// "KEY_F(n)".
uint16_t function_key_word(std::string_view name, ShiftedFunctionKeys shifted) {
    constexpr std::string_view prefix = "KEY_F(";
    if (name.substr(0, prefix.size()) != prefix || name.back() != ')') return 0;
    int number = 0;
    for (char digit : name.substr(prefix.size(), name.size() - prefix.size() - 1)) {
        if (digit < '0' || digit > '9' || number > 100) return 0;
        number = number * 10 + (digit - '0');
    }
    return function_key_number_word(number, shifted);
}

// A key of an escape sequence, with the xterm modifier parameter m (1 + 1
// for Shift, 2 for Alt, 4 for Ctrl; 1 when there is none). Shift alone
// leaves the keys their plain words, as the BIOS does for the cursor keys.
struct SequenceKey {
    uint8_t plain, ctrl;  // scan codes; 0: no such word
};
uint16_t modified_word(SequenceKey key, int modifier) {
    const bool ctrl = ((modifier - 1) & 4) != 0;
    const uint8_t scan = ctrl ? key.ctrl : key.plain;
    return scan == 0 ? 0 : word(scan, 0);
}

// F1..F10 with an xterm modifier: Ctrl-Fn, Shift-Fn, or the plain key.
uint16_t modified_function_word(int number, int modifier) {
    if (((modifier - 1) & 4) != 0)
        return function_key_number_word(24 + number, ShiftedFunctionKeys::xterm);
    if (((modifier - 1) & 1) != 0)
        return function_key_number_word(12 + number, ShiftedFunctionKeys::xterm);
    return function_key_number_word(number, ShiftedFunctionKeys::xterm);
}

// The cursor and editing keys by their final letter: "[A" or "OA", "[1;5D".
uint16_t letter_key_word(char letter, int modifier) {
    switch (letter) {
        case 'A':
            return modified_word({0x48, 0x8D}, modifier);
        case 'B':
            return modified_word({0x50, 0x91}, modifier);
        case 'C':
            return modified_word({0x4D, 0x74}, modifier);
        case 'D':
            return modified_word({0x4B, 0x73}, modifier);
        case 'H':
            return modified_word({0x47, 0x77}, modifier);
        case 'F':
            return modified_word({0x4F, 0x75}, modifier);
        case 'M':
            return modifier == 1 ? 0x1C0D : 0;  // the keypad's Enter
        default:
            break;
    }
    // xterm's F1..F4: "OP".."OS", "[1;2P" for Shift-F1.
    if (letter >= 'P' && letter <= 'S') return modified_function_word(letter - 'P' + 1, modifier);
    return 0;
}

// "[n~" and "[n;m~": the VT220 keys by number.
uint16_t numbered_key_word(int number, int modifier) {
    switch (number) {
        case 1:
        case 7:
            return modified_word({0x47, 0x77}, modifier);  // Home (7: rxvt)
        case 2:
            return modified_word({0x52, 0x92}, modifier);
        case 3:
            return modified_word({0x53, 0x93}, modifier);
        case 4:
        case 8:
            return modified_word({0x4F, 0x75}, modifier);  // End (8: rxvt)
        case 5:
            return modified_word({0x49, 0x84}, modifier);
        case 6:
            return modified_word({0x51, 0x76}, modifier);
        default:
            break;
    }
    // F1..F20 by their VT220 numbers: 11..15, 17..21, 23..26, 28, 29, 31..34.
    constexpr int function_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                        23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
    int function_key = 0;
    for (int i = 0; i < 20; ++i)
        if (function_numbers[i] == number) function_key = i + 1;
    if (function_key == 0) return 0;
    if (function_key <= 10) return modified_function_word(function_key, modifier);
    if (modifier != 1) return 0;
    // Unmodified F13..F20 come from the Linux console's shifted keys.
    return function_key_number_word(function_key, ShiftedFunctionKeys::console);
}

// The numbers of a CSI's parameters ("1;5" gives 1 and 5); false when the
// parameters are anything but up to two decimal numbers.
bool sequence_parameters(std::string_view text, int& first, int& second) {
    first = 0;
    second = 1;
    int* target = &first;
    bool any = false;
    for (char c : text) {
        if (c == ';' && target == &first) {
            target = &second;
            second = 0;
            continue;
        }
        if (c < '0' || c > '9' || *target > 1000) return false;
        *target = *target * 10 + (c - '0');
        any = true;
    }
    return any || text.empty();
}

}  // namespace

bool terminal_sequence_complete(std::string_view sequence) {
    if (sequence.size() < 2) return false;
    const unsigned char last = static_cast<unsigned char>(sequence.back());
    if (sequence[0] == 'O') return last >= 0x40 && last <= 0x7E;
    if (sequence[0] != '[') return true;
    // The Linux console's F1..F5 are "[[A".."[[E": the second '[' is no final.
    if (sequence.size() == 2 && last == '[') return false;
    return last >= 0x40 && last <= 0x7E;
}

uint16_t terminal_sequence_word(std::string_view sequence) {
    if (sequence.size() < 2 || !terminal_sequence_complete(sequence)) return 0;
    const char final_byte = sequence.back();
    const std::string_view middle = sequence.substr(1, sequence.size() - 2);
    if (sequence[0] == 'O') {
        // "OP", or with a modifier digit as some terminals send it: "O2P".
        if (middle.size() > 1) return 0;
        const int modifier = middle.empty() ? 1 : middle[0] - '0';
        if (modifier < 1 || modifier > 9) return 0;
        return letter_key_word(final_byte, modifier);
    }
    if (sequence[0] != '[') return 0;
    if (sequence.size() == 3 && sequence[1] == '[') {
        if (final_byte < 'A' || final_byte > 'E') return 0;
        return function_key_number_word(final_byte - 'A' + 1, ShiftedFunctionKeys::xterm);
    }
    if (final_byte == 'Z' && middle.empty()) return 0x0F00;  // Shift-Tab
    int first = 0, modifier = 1;
    if (!sequence_parameters(middle, first, modifier) || modifier < 1) return 0;
    if (final_byte == '~') return numbered_key_word(first, modifier);
    if (first > 1) return 0;
    return letter_key_word(final_byte, modifier);
}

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

uint16_t terminal_unicode_word(char32_t character) {
    if (character < 0x80) return terminal_character_word(static_cast<unsigned char>(character));
    const int byte = unicode_to_cp437(character);
    return byte < 0 ? 0 : bios_word_for_character(static_cast<unsigned char>(byte));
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

uint16_t terminal_special_word(std::string_view curses_name, ShiftedFunctionKeys shifted) {
    if (curses_name.empty()) return 0;
    for (const SpecialKey& key : special_keys) {
        if (curses_name == key.name) return key.bios_word;
    }
    return function_key_word(curses_name, shifted);
}

}  // namespace pc
