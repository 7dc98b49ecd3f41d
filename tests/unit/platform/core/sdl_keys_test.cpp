// Key presses in the window as the BIOS words the programs read.
#include "platform/backend/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/bios/bios.h"

namespace {

TEST(WindowKeys, EachPressGivesItsBiosWord) {
    const struct {
        SDL_Keycode key;
        uint16_t modifiers;
        uint16_t word;
    } cases[] = {
        {SDLK_a, 0, 0x1E61},
        {SDLK_a, KMOD_LSHIFT, 0x1E41},
        {SDLK_a, KMOD_CAPS, 0x1E41},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 0x1E61},
        {SDLK_c, KMOD_LCTRL, 0x2E03},
        {SDLK_x, KMOD_LALT, 0x2D00},
        {SDLK_1, 0, 0x0231},
        {SDLK_1, KMOD_LSHIFT, 0x0221},
        {SDLK_SLASH, KMOD_LSHIFT, 0x353F},
        {SDLK_QUOTE, KMOD_LSHIFT, 0x2822},
        {SDLK_9, KMOD_CAPS, 0x0A39},  // Caps Lock shifts letters only
        {SDLK_RETURN, 0, 0x1C0D},
        {SDLK_KP_ENTER, 0, 0x1C0D},
        {SDLK_ESCAPE, 0, 0x011B},
        {SDLK_BACKSPACE, 0, 0x0E08},
        {SDLK_BACKSPACE, KMOD_LCTRL, 0x0E7F},
        {SDLK_TAB, 0, 0x0F09},
        {SDLK_TAB, KMOD_LSHIFT, 0x0F00},
        {SDLK_SPACE, 0, 0x3920},
        {SDLK_F1, 0, 0x3B00},
        {SDLK_F10, 0, 0x4400},
        {SDLK_F10, KMOD_LSHIFT, 0x5D00},
        {SDLK_HOME, 0, 0x4700},
        {SDLK_UP, 0, 0x4800},
        {SDLK_PAGEUP, 0, 0x4900},
        {SDLK_LEFT, 0, 0x4B00},
        {SDLK_LEFT, KMOD_LCTRL, 0x7300},
        {SDLK_RIGHT, 0, 0x4D00},
        {SDLK_RIGHT, KMOD_RCTRL, 0x7400},
        {SDLK_END, 0, 0x4F00},
        {SDLK_DOWN, 0, 0x5000},
        {SDLK_PAGEDOWN, 0, 0x5100},
        {SDLK_INSERT, 0, 0x5200},
        {SDLK_DELETE, 0, 0x5300},
        {SDLK_KP_8, 0, 0x4800},
        {SDLK_KP_8, KMOD_NUM, 0x4838},
        {SDLK_KP_PERIOD, 0, 0x5300},
        {SDLK_PAUSE, KMOD_LCTRL, 0x0000},
    };
    for (const auto& c : cases) {
        uint16_t word = 0xFFFF;
        EXPECT_TRUE(pc::bios_word_for_sdl_key(c.key, c.modifiers, word)) << c.key;
        EXPECT_EQ(word, c.word) << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
    }
}

TEST(WindowKeys, ThePressesTheProgramsNameGiveTheirKeyCodes) {
    const struct {
        SDL_Keycode key;
        uint16_t modifiers;
        pc::KeyCode code;
    } cases[] = {
        {SDLK_F10, 0, 324},           {SDLK_F10, KMOD_SHIFT, 349},
        {SDLK_RIGHT, KMOD_CTRL, 372}, {SDLK_HOME, 0, 327},
        {SDLK_DELETE, 0, 339},        {SDLK_TAB, KMOD_SHIFT, 271},
        {SDLK_n, KMOD_SHIFT, 78},     {SDLK_y, 0, 121},
    };
    for (const auto& c : cases) {
        uint16_t word = 0;
        ASSERT_TRUE(pc::bios_word_for_sdl_key(c.key, c.modifiers, word));
        EXPECT_EQ(pc::key_from_bios(word), c.code) << SDL_GetKeyName(c.key);
    }
}

TEST(WindowKeys, ModifiersAloneGiveNoWord) {
    for (const SDL_Keycode key : {SDLK_LSHIFT, SDLK_RCTRL, SDLK_LALT, SDLK_CAPSLOCK, SDLK_F11}) {
        uint16_t word = 0;
        EXPECT_FALSE(pc::bios_word_for_sdl_key(key, 0, word)) << SDL_GetKeyName(key);
    }
}

}  // namespace
