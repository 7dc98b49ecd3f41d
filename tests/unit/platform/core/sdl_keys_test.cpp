// Key presses in the window as the BIOS words the programs read.
#include "platform/backend/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bios/bios.h"

namespace {

// A press as the window gets it: the key down, then the text the desktop
// sends for it (none for keys without a character).
struct Press {
    SDL_Keycode key;
    SDL_Scancode place;
    uint16_t modifiers;
    const char* text;
};

std::vector<uint16_t> typed(pc::SdlKeyboard& keyboard, const Press& press) {
    SDL_Keysym keysym{};
    keysym.sym = press.key;
    keysym.scancode = press.place;
    keysym.mod = press.modifiers;
    std::vector<uint16_t> words;
    uint16_t word = 0;
    if (keyboard.key_down(keysym, word) == pc::SdlKeyboard::Press::word) words.push_back(word);
    if (press.text != nullptr)
        for (const uint16_t w : keyboard.text_input(press.text)) words.push_back(w);
    return words;
}

constexpr SDL_Scancode no_place = SDL_SCANCODE_UNKNOWN;

// The words of a US keyboard, as the standard BIOS read gives them.
TEST(WindowKeys, EachPressGivesItsBiosWord) {
    const struct {
        Press press;
        uint16_t word;
    } cases[] = {
        {{SDLK_a, SDL_SCANCODE_A, 0, "a"}, 0x1E61},
        {{SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, "A"}, 0x1E41},
        {{SDLK_a, SDL_SCANCODE_A, KMOD_CAPS, "A"}, 0x1E41},
        {{SDLK_a, SDL_SCANCODE_A, KMOD_CAPS | KMOD_RSHIFT, "a"}, 0x1E61},
        {{SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, nullptr}, 0x2E03},
        {{SDLK_x, SDL_SCANCODE_X, KMOD_LALT, "x"}, 0x2D00},  // Alt's text is dropped
        {{SDLK_1, SDL_SCANCODE_1, 0, "1"}, 0x0231},
        {{SDLK_1, SDL_SCANCODE_1, KMOD_LSHIFT, "!"}, 0x0221},
        {{SDLK_1, SDL_SCANCODE_1, KMOD_LALT, "1"}, 0x7800},
        {{SDLK_SLASH, SDL_SCANCODE_SLASH, KMOD_LSHIFT, "?"}, 0x353F},
        {{SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, KMOD_LSHIFT, "\""}, 0x2822},
        {{SDLK_9, SDL_SCANCODE_9, KMOD_CAPS, "9"}, 0x0A39},
        {{SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, KMOD_LSHIFT, "~"}, 0x297E},
        {{SDLK_RETURN, SDL_SCANCODE_RETURN, 0, nullptr}, 0x1C0D},
        {{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, nullptr}, 0x1C0D},
        {{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, nullptr}, 0x011B},
        {{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, nullptr}, 0x0E08},
        {{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL, nullptr}, 0x0E7F},
        {{SDLK_TAB, SDL_SCANCODE_TAB, 0, nullptr}, 0x0F09},
        {{SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, nullptr}, 0x0F00},
        {{SDLK_SPACE, SDL_SCANCODE_SPACE, 0, " "}, 0x3920},
        {{SDLK_F1, SDL_SCANCODE_F1, 0, nullptr}, 0x3B00},
        {{SDLK_F10, SDL_SCANCODE_F10, 0, nullptr}, 0x4400},
        {{SDLK_F10, SDL_SCANCODE_F10, KMOD_LSHIFT, nullptr}, 0x5D00},
        {{SDLK_F12, SDL_SCANCODE_F12, 0, nullptr}, 0x8600},
        {{SDLK_HOME, SDL_SCANCODE_HOME, 0, nullptr}, 0x4700},
        {{SDLK_UP, SDL_SCANCODE_UP, 0, nullptr}, 0x4800},
        {{SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, nullptr}, 0x4900},
        {{SDLK_LEFT, SDL_SCANCODE_LEFT, 0, nullptr}, 0x4B00},
        {{SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL, nullptr}, 0x7300},
        {{SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, nullptr}, 0x4D00},
        {{SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_RCTRL, nullptr}, 0x7400},
        {{SDLK_END, SDL_SCANCODE_END, 0, nullptr}, 0x4F00},
        {{SDLK_DOWN, SDL_SCANCODE_DOWN, 0, nullptr}, 0x5000},
        {{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, nullptr}, 0x5100},
        {{SDLK_INSERT, SDL_SCANCODE_INSERT, 0, nullptr}, 0x5200},
        {{SDLK_DELETE, SDL_SCANCODE_DELETE, 0, nullptr}, 0x5300},
        {{SDLK_KP_8, SDL_SCANCODE_KP_8, 0, nullptr}, 0x4800},
        {{SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, "8"}, 0x4838},
        {{SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, nullptr}, 0x5300},
        {{SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, nullptr}, 0x0000},
    };
    pc::SdlKeyboard keyboard;
    for (const auto& c : cases) {
        EXPECT_EQ(typed(keyboard, c.press), std::vector<uint16_t>{c.word})
            << SDL_GetKeyName(c.press.key) << " mod " << c.press.modifiers;
    }
}

// Other layouts type the characters on their keys, each with the scan code
// of the key's place, as a DOS keyboard driver gave them: the text input
// carries the layout, its dead keys and AltGr.
TEST(WindowKeys, EachLayoutTypesWhatIsOnItsKeys) {
    const struct {
        const char* layout;
        std::vector<Press> presses;
        std::vector<uint16_t> words;
    } cases[] = {
        {"UK: Shift-2 is a quote, Shift-3 the pound",
         {{SDLK_2, SDL_SCANCODE_2, KMOD_LSHIFT, "\""}, {SDLK_3, SDL_SCANCODE_3, KMOD_LSHIFT, "\xC2\xA3"},
          {SDLK_HASH, SDL_SCANCODE_NONUSHASH, 0, "#"}},
         {0x0322, 0x049C, 0x2B23}},
        {"German: z and y change places, umlauts, sharp s, AltGr-Q",
         {{SDLK_z, SDL_SCANCODE_Y, 0, "z"}, {SDLK_y, SDL_SCANCODE_Z, 0, "y"},
          {0xFC, SDL_SCANCODE_LEFTBRACKET, 0, "\xC3\xBC"},
          {0xFC, SDL_SCANCODE_LEFTBRACKET, KMOD_LSHIFT, "\xC3\x9C"},
          {0xDF, SDL_SCANCODE_MINUS, 0, "\xC3\x9F"},
          {SDLK_q, SDL_SCANCODE_Q, KMOD_MODE, "@"},
          {SDLK_7, SDL_SCANCODE_7, KMOD_LSHIFT, "/"}},
         {0x157A, 0x2C79, 0x1A81, 0x1A9A, 0x0CE1, 0x1040, 0x082F}},
        {"French: AZERTY, the e-acute key, a dead circumflex, Ctrl-Alt as AltGr",
         {{SDLK_a, SDL_SCANCODE_Q, 0, "a"}, {0xE9, SDL_SCANCODE_2, 0, "\xC3\xA9"},
          {SDLK_CARET, SDL_SCANCODE_LEFTBRACKET, 0, nullptr},  // dead: no text yet
          {SDLK_e, SDL_SCANCODE_E, 0, "\xC3\xAA"},
          {0xE7, SDL_SCANCODE_9, 0, "\xC3\xA7"},
          {0xE0, SDL_SCANCODE_0, KMOD_LCTRL | KMOD_RALT, "@"}},
         {0x1061, 0x0382, 0x1288, 0x0A87, 0x0B40}},
        {"a character the PC set lacks is refused",
         {{SDLK_e, SDL_SCANCODE_E, KMOD_MODE, "\xE2\x82\xAC"}, {SDLK_x, SDL_SCANCODE_X, 0, "x"}},
         {0x2D78}},
        {"text from an input method, with no key of its own",
         {{SDLK_UNKNOWN, no_place, 0, "Jos\xC3\xA9"}},
         {0x244A, 0x186F, 0x1F73, 0x0082}},
    };
    for (const auto& c : cases) {
        pc::SdlKeyboard keyboard;
        std::vector<uint16_t> words;
        for (const Press& press : c.presses)
            for (const uint16_t word : typed(keyboard, press)) words.push_back(word);
        EXPECT_EQ(words, c.words) << c.layout;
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
    };
    for (const auto& c : cases) {
        uint16_t word = 0;
        ASSERT_TRUE(pc::bios_word_for_sdl_key(c.key, c.modifiers, word));
        EXPECT_EQ(pc::key_from_bios(word), c.code) << SDL_GetKeyName(c.key);
    }
    pc::SdlKeyboard keyboard;
    EXPECT_EQ(typed(keyboard, {SDLK_n, SDL_SCANCODE_N, KMOD_SHIFT, "N"}), std::vector<uint16_t>{0x314E});
    EXPECT_EQ(pc::key_from_bios(typed(keyboard, {SDLK_y, SDL_SCANCODE_Y, 0, "y"}).at(0)), 121);
}

TEST(WindowKeys, ModifiersAloneGiveNoWord) {
    for (const SDL_Keycode key : {SDLK_LSHIFT, SDLK_RCTRL, SDLK_LALT, SDLK_CAPSLOCK, SDLK_F11}) {
        uint16_t word = 0;
        EXPECT_FALSE(pc::bios_word_for_sdl_key(key, 0, word)) << SDL_GetKeyName(key);
    }
}

}  // namespace
