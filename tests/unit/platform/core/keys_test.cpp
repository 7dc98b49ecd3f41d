// Key words: the BIOS words of the script's key names and what the programs
// see of them, and the type-ahead buffer's read-and-drain.
#include <gtest/gtest.h>

#include "platform/backend/pc_keys.h"
#include "platform/bios/bios.h"

namespace {

struct NamedCase {
    const char* name;
    pc::KeyCode key;
};

TEST(KeyTranslation, NamedKeysGiveTheProgramsKeyCodes) {
    const NamedCase cases[] = {
        {"F1", pc::key_f1},
        {"F10", pc::key_f10},
        {"S-F10", pc::key_shift_f10},
        {"F12", pc::key_f12},
        {"C-Left", pc::key_ctrl_left},
        {"C-Right", pc::key_ctrl_right},
        {"Home", pc::key_home},
        {"End", pc::key_end},
        {"Up", pc::key_up},
        {"Down", pc::key_down},
        {"Left", pc::key_left},
        {"Right", pc::key_right},
        {"PgUp", pc::key_page_up},
        {"PgDn", pc::key_page_down},
        {"Ins", pc::key_insert},
        {"Del", pc::key_delete},
        {"S-Tab", pc::key_shift_tab},
        {"Tab", pc::key_tab},
        {"Enter", pc::key_enter},
        {"Esc", pc::key_escape},
        {"BS", pc::key_backspace},
        {"Space", pc::key_space},
        {"C-BS", pc::key_ctrl_backspace},
        {"enter", pc::key_enter},
    };
    for (const auto& c : cases) {
        uint16_t word = 0;
        ASSERT_TRUE(pc::bios_word_for_name(c.name, word)) << c.name;
        EXPECT_EQ(pc::key_from_bios(word), c.key) << c.name;
    }
    uint16_t word = 0;
    EXPECT_FALSE(pc::bios_word_for_name("F11", word));
}

TEST(KeyTranslation, BiosWordsAsTheProgramsSeeThem) {
    const struct {
        uint16_t word;
        pc::KeyCode key;
    } cases[] = {
        {0x4400, 324}, {0x5D00, 349}, {0x7400, 372}, {0x4700, 327}, {0x5300, 339},
        {0x0000, 256}, {0x1E61, 'a'}, {0x1C0D, 13},  {0x0F00, 271}, {0x0E7F, 127},
    };
    for (const auto& c : cases) EXPECT_EQ(pc::key_from_bios(c.word), c.key) << c.word;
}

TEST(KeyTranslation, CharactersCarryTheirUsualScanCodes) {
    const struct {
        unsigned char character;
        uint16_t word;
    } cases[] = {
        {'a', 0x1E61}, {'A', 0x1E41},  {'1', 0x0231}, {'!', 0x0221}, {' ', 0x3920}, {'/', 0x352F},
        {'?', 0x353F}, {'\\', 0x2B5C}, {13, 0x1C0D},  {27, 0x011B},  {3, 0x2E03},   {200, 0x00C8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::bios_word_for_character(c.character), c.word) << int(c.character);
}

TEST(TypeAhead, ReadAndDrainReturnsTheLastOfTheKeysTypedAhead) {
    pc::bios_flush_keys();
    pc::bios_push_key(0x1E61);
    pc::bios_push_key(0x3062);
    pc::bios_push_key(0x2E63);
    EXPECT_EQ(pc::bios_read_and_drain(), 'c');
    EXPECT_FALSE(pc::bios_buffer_has_key());
}

TEST(TypeAhead, HoldsFifteenWordsAndDropsMore) {
    pc::bios_flush_keys();
    for (uint16_t i = 1; i <= 16; ++i) pc::bios_push_key(i);
    for (uint16_t i = 1; i <= 15; ++i) EXPECT_EQ(pc::bios_read_key(), i);
    EXPECT_FALSE(pc::bios_buffer_has_key());
}

}  // namespace
