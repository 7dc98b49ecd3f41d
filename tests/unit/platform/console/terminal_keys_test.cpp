// The terminal's keys as BIOS words.
#include "platform/backend/terminal/terminal_keys.h"

#include <gtest/gtest.h>

namespace {

// A BIOS word has the scan code in its high byte and the character in its low one: 'a' is 0x1E61,
// scan code 0x1E and character 0x61.
struct CharacterCase {
    unsigned char character;
    uint16_t bios_word;
};

// Characters typed with the same key share its scan code, as '1' and '!' do with 0x02. Control
// characters take the scan code of their letter, so 1 (Ctrl-A) gives 0x1E01. Byte 127 is Backspace
// and 8 is Ctrl-Backspace; a byte from the upper half gets scan code 0.
TEST(TerminalKeys, CharactersGetTheirPcScanCodes) {
    const CharacterCase cases[] = {
        {'\r', 0x1C0D}, {'\n', 0x1C0D}, {27, 0x011B},  {127, 0x0E08}, {8, 0x0E7F},   {'\t', 0x0F09},
        {' ', 0x3920},  {'a', 0x1E61},  {'A', 0x1E41}, {'z', 0x2C7A}, {'1', 0x0231}, {'0', 0x0B30},
        {'!', 0x0221},  {'/', 0x352F},  {'~', 0x297E}, {1, 0x1E01},   {26, 0x2C1A},  {0xE9, 0x00E9},
    };
    for (const CharacterCase& key : cases) {
        EXPECT_EQ(pc::terminal_character_word(key.character), key.bios_word)
            << "character " << int(key.character);
    }
}

// Keys without a character have 0 in the low byte, so only the scan code tells them apart. A word
// of 0 means no key.
struct SpecialCase {
    const char* curses_name;
    uint16_t bios_word;
};

// F1 to F10 run from 0x3B to 0x44. With no numbering given, F22 is read as xterm's Shift-F10,
// 0x5D00. Names with a number out of range, without digits or without the closing bracket must
// give 0.
TEST(TerminalKeys, SpecialKeysGetTheirBiosWords) {
    const SpecialCase cases[] = {
        {"KEY_F(1)", 0x3B00},
        {"KEY_F(10)", 0x4400},
        {"KEY_F(22)", 0x5D00},
        {"KEY_HOME", 0x4700},
        {"KEY_UP", 0x4800},
        {"KEY_PPAGE", 0x4900},
        {"KEY_LEFT", 0x4B00},
        {"KEY_RIGHT", 0x4D00},
        {"KEY_END", 0x4F00},
        {"KEY_DOWN", 0x5000},
        {"KEY_NPAGE", 0x5100},
        {"KEY_IC", 0x5200},
        {"KEY_DC", 0x5300},
        {"KEY_BTAB", 0x0F00},
        {"kLFT5", 0x7300},
        {"kRIT5", 0x7400},
        {"KEY_FIND", 0x4700},  // a VT220's Find and Select keys stand where Home and End are
        {"KEY_SELECT", 0x4F00},
        {"KEY_ENTER", 0x1C0D},
        {"KEY_BACKSPACE", 0x0E08},
        {"KEY_RESIZE", 0},
        {"KEY_F(99)", 0},
        {"KEY_F(", 0},
        {"KEY_F()", 0},
        {"", 0},
    };
    for (const SpecialCase& key : cases) {
        EXPECT_EQ(pc::terminal_special_word(key.curses_name), key.bios_word) << key.curses_name;
    }
}

// The Linux console sends its Shift-F3..F10 as F13..F20 (Shift-F10 is F20,
// "\E[34~"); xterm's F13..F22 are Shift-F1..F10.
TEST(TerminalKeys, ShiftedFunctionKeysAsEachTerminalNumbersThem) {
    using pc::ShiftedFunctionKeys;
    struct Case {
        const char* curses_name;
        ShiftedFunctionKeys shifted;
        uint16_t bios_word;
    };
    // Shift-F1 to Shift-F10 are 0x54 to 0x5D. F20 is therefore 0x5D on the console, as Shift-F10,
    // but 0x5B under xterm, where 20 - 12 makes it Shift-F8. F22 lies past the console's range and
    // gives 0, while F10 and F11 keep their own words.
    const Case cases[] = {
        {"KEY_F(20)", ShiftedFunctionKeys::console, 0x5D00},
        {"KEY_F(13)", ShiftedFunctionKeys::console, 0x5600},
        {"KEY_F(11)", ShiftedFunctionKeys::console, 0x8500},
        {"KEY_F(22)", ShiftedFunctionKeys::console, 0},
        {"KEY_F(20)", ShiftedFunctionKeys::xterm, 0x5B00},
        {"KEY_F(10)", ShiftedFunctionKeys::console, 0x4400},
    };
    for (const Case& key : cases)
        EXPECT_EQ(pc::terminal_special_word(key.curses_name, key.shifted), key.bios_word)
            << key.curses_name;
}

// Sequences that the terminal's description does not name, as the bytes
// after Esc: the xterm forms with modifiers (1;2 Shift, 1;5 Ctrl), the VT220
// numbered keys, the Linux console's; anything else is no key (0).
TEST(TerminalKeys, EscapeSequencesReadWhole) {
    // The sequence is passed without its leading Esc.
    struct Case {
        const char* sequence;
        uint16_t bios_word;
    };
    // Shift leaves an arrow's word as it is, so "[1;2D" equals "[D", while Ctrl gives Left a word
    // of its own, 0x7300. Function keys differ for both: "[21~" is F10, "[21;2~" Shift-F10 and
    // "[21;5~" Ctrl-F10. "[34~" already stands for a shifted key, and with a modifier added it is
    // no key.
    const Case cases[] = {
        {"[1;5D", 0x7300},
        {"[1;5C", 0x7400},
        {"[1;2D", 0x4B00},
        {"[D", 0x4B00},
        {"OA", 0x4800},
        {"[1;5A", 0x8D00},
        {"[1;5H", 0x7700},
        {"[1;5F", 0x7500},
        {"[H", 0x4700},
        {"OF", 0x4F00},
        {"[1~", 0x4700},
        {"[4~", 0x4F00},
        {"[7~", 0x4700},
        {"[8~", 0x4F00},
        {"[2~", 0x5200},
        {"[3~", 0x5300},
        {"[3;5~", 0x9300},
        {"[5~", 0x4900},
        {"[6~", 0x5100},
        {"[6;5~", 0x7600},
        {"OP", 0x3B00},
        {"OS", 0x3E00},
        {"[1;2P", 0x5400},
        {"O2Q", 0x5500},
        {"[15~", 0x3F00},
        {"[21~", 0x4400},
        {"[21;2~", 0x5D00},
        {"[21;5~", 0x6700},
        {"[23~", 0x8500},
        {"[34~", 0x5D00},
        {"[25~", 0x5600},
        {"[[A", 0x3B00},
        {"[[E", 0x3F00},
        {"[Z", 0x0F00},
        {"OM", 0x1C0D},
        // No key of the PC's.
        {"[99~", 0},
        {"[1;5X", 0},
        {"[200~", 0},
        {"[?1;2c", 0},
        {"[34;2~", 0},
        {"[2;5D", 0},
        {"O", 0},
        {"[", 0},
        {"[1;5", 0},
        {"[[Z", 0},
        {"x", 0},
    };
    for (const Case& key : cases)
        EXPECT_EQ(pc::terminal_sequence_word(key.sequence), key.bios_word) << key.sequence;
    // An unfinished sequence and an unknown one both give the word 0, so this separate check is
    // what tells that more bytes are due. "[[" still lacks its letter and "[1;5" its final byte.
    EXPECT_FALSE(pc::terminal_sequence_complete("[1;5"));
    EXPECT_FALSE(pc::terminal_sequence_complete("[["));
    EXPECT_FALSE(pc::terminal_sequence_complete("O"));
    EXPECT_TRUE(pc::terminal_sequence_complete("[[A"));
    EXPECT_TRUE(pc::terminal_sequence_complete("[21;2~"));
}

// Alt with a letter gives the letter's scan code and a character of 0, the same for either case.
// The digits do not use their own scan codes: '1' to '9' are 0x78 to 0x80 and '0' is 0x81.
// Characters outside the covered keys, such as '[', give 0.
TEST(TerminalKeys, AltWithACharacterKey) {
    const CharacterCase cases[] = {
        {'x', 0x2D00}, {'A', 0x1E00}, {'1', 0x7800}, {'9', 0x8000}, {'0', 0x8100},
        {'-', 0x8200}, {'=', 0x8300}, {'[', 0},      {' ', 0},      {27, 0},
    };
    for (const CharacterCase& key : cases) {
        EXPECT_EQ(pc::terminal_alt_word(key.character), key.bios_word)
            << "character " << int(key.character);
    }
}

// The terminal's UTF-8 input, decoded, types PC characters; one the PC set
// lacks gives no word.
TEST(TerminalKeys, DecodedCharactersBecomePcCharacters) {
    // Covers ASCII, which keeps the words of terminal_character_word, and characters beyond it,
    // which get scan code 0 and their PC byte. U+00E9 thus becomes 0x0082, not 0x00E9; the euro
    // sign has no PC byte and gives 0.
    const struct {
        char32_t character;
        uint16_t bios_word;
    } cases[] = {
        {U'a', 0x1E61}, {127, 0x0E08}, {U'\u00E9', 0x0082}, {U'\u00D1', 0x00A5},
        {U'\u00DF', 0x00E1}, {U'\u00A3', 0x009C}, {U'\u2554', 0x00C9}, {U'\u20AC', 0},
    };
    for (const auto& key : cases)
        EXPECT_EQ(pc::terminal_unicode_word(key.character), key.bios_word)
            << "U+" << std::hex << uint32_t(key.character);
}

}  // namespace
