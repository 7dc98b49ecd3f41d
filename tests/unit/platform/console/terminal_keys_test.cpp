// The terminal's keys as BIOS words.
#include "platform/backend/terminal/terminal_keys.h"

#include <gtest/gtest.h>

namespace {

struct CharacterCase {
    unsigned char character;
    uint16_t bios_word;
};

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

struct SpecialCase {
    const char* curses_name;
    uint16_t bios_word;
};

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

}  // namespace
