#include "platform/backend/sdl/sdl_keys.h"

#include <string_view>

#include "platform/backend/pc_keys.h"
#include "platform/charset/cp437.h"

namespace pc {

namespace {

struct Modifiers {
    bool shift, ctrl, alt, caps, num;
};

// Keys that give no character: their scan codes plain, with Shift, with
// Ctrl, with Alt (0: none).
struct Extended {
    SDL_Keycode key;
    uint8_t plain, shift, ctrl, alt;
};

constexpr Extended extended_keys[] = {
    {SDLK_HOME, 0x47, 0x47, 0x77, 0},   {SDLK_UP, 0x48, 0x48, 0, 0},
    {SDLK_PAGEUP, 0x49, 0x49, 0x84, 0}, {SDLK_LEFT, 0x4B, 0x4B, 0x73, 0},
    {SDLK_RIGHT, 0x4D, 0x4D, 0x74, 0},  {SDLK_END, 0x4F, 0x4F, 0x75, 0},
    {SDLK_DOWN, 0x50, 0x50, 0, 0},      {SDLK_PAGEDOWN, 0x51, 0x51, 0x76, 0},
    {SDLK_INSERT, 0x52, 0x52, 0, 0},    {SDLK_DELETE, 0x53, 0x53, 0, 0},
};

// The keypad's digits and point with Num Lock off act as the cursor keys.
struct Keypad {
    SDL_Keycode key;
    char character;
    SDL_Keycode cursor_key;
};

constexpr Keypad keypad_keys[] = {
    {SDLK_KP_7, '7', SDLK_HOME},   {SDLK_KP_8, '8', SDLK_UP},
    {SDLK_KP_9, '9', SDLK_PAGEUP}, {SDLK_KP_4, '4', SDLK_LEFT},
    {SDLK_KP_6, '6', SDLK_RIGHT},  {SDLK_KP_1, '1', SDLK_END},
    {SDLK_KP_2, '2', SDLK_DOWN},   {SDLK_KP_3, '3', SDLK_PAGEDOWN},
    {SDLK_KP_0, '0', SDLK_INSERT}, {SDLK_KP_PERIOD, '.', SDLK_DELETE},
};

constexpr uint8_t keypad_scan[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

bool extended_word(SDL_Keycode key, const Modifiers& m, uint16_t& word) {
    for (const Extended& e : extended_keys) {
        if (e.key != key) continue;
        const uint8_t scan = m.alt ? e.alt : m.ctrl ? e.ctrl : m.shift ? e.shift : e.plain;
        if (scan == 0) return false;
        word = static_cast<uint16_t>(scan << 8);
        return true;
    }
    return false;
}

bool function_key_word(SDL_Keycode key, const Modifiers& m, uint16_t& word) {
    // F12 (read aloud) came with the enhanced keyboard, its codes after the
    // rest; F11 is not used.
    if (key == SDLK_F12) {
        word = static_cast<uint16_t>((m.alt ? 0x8C : m.ctrl ? 0x8A : m.shift ? 0x88 : 0x86) << 8);
        return true;
    }
    if (key < SDLK_F1 || key > SDLK_F10) return false;
    const int index = key - SDLK_F1;
    const int first = m.alt ? 0x68 : m.ctrl ? 0x5E : m.shift ? 0x54 : 0x3B;
    word = static_cast<uint16_t>((first + index) << 8);
    return true;
}

bool keypad_word(SDL_Keycode key, const Modifiers& m, uint16_t& word) {
    for (const Keypad& k : keypad_keys) {
        if (k.key != key) continue;
        // Shift inverts Num Lock on the keypad, as on the PC.
        if (m.num != m.shift) {
            const uint8_t scan = k.character == '.' ? 0x53 : keypad_scan[k.character - '0'];
            word = static_cast<uint16_t>(scan << 8 | static_cast<uint8_t>(k.character));
            return true;
        }
        return extended_word(k.cursor_key, m, word);
    }
    switch (key) {
        case SDLK_KP_5:
            if (m.num == m.shift) return false;
            word = 0x4C35;
            return true;
        case SDLK_KP_DIVIDE:
            word = 0x352F;
            return true;
        case SDLK_KP_MULTIPLY:
            word = 0x372A;
            return true;
        case SDLK_KP_MINUS:
            word = 0x4A2D;
            return true;
        case SDLK_KP_PLUS:
            word = 0x4E2B;
            return true;
        default:
            return false;
    }
}

bool control_key_word(SDL_Keycode key, const Modifiers& m, uint16_t& word) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            word = m.ctrl ? 0x1C0A : 0x1C0D;
            return true;
        case SDLK_ESCAPE:
            word = 0x011B;
            return true;
        case SDLK_BACKSPACE:
            word = m.ctrl ? 0x0E7F : 0x0E08;
            return true;
        case SDLK_TAB:
            word = m.shift ? 0x0F00 : 0x0F09;
            return true;
        case SDLK_SPACE:
            word = 0x3920;
            return true;
        case SDLK_PAUSE:  // Ctrl-Break leaves the empty word
            if (!m.ctrl) return false;
            word = 0x0000;
            return true;
        default:
            return false;
    }
}

// Ctrl and Alt with a character key: the BIOS words of a US keyboard. The
// key's character itself comes from text input (SdlKeyboard).
bool character_key_word(SDL_Keycode key, const Modifiers& m, uint16_t& word) {
    if (key < 32 || key >= 127 || !(m.alt || m.ctrl)) return false;
    const char base = static_cast<char>(key);
    const uint16_t plain = bios_word_for_character(static_cast<unsigned char>(base));
    const uint8_t scan = static_cast<uint8_t>(plain >> 8);
    if (scan == 0) return false;
    const bool letter = base >= 'a' && base <= 'z';
    if (m.alt) {
        // Alt with a letter gives its scan code alone; with a digit row key
        // the codes 0x78 onwards.
        if (letter)
            word = static_cast<uint16_t>(scan << 8);
        else if (scan >= 0x02 && scan <= 0x0D)
            word = static_cast<uint16_t>((scan + 0x76) << 8);
        else
            return false;
        return true;
    }
    if (!letter) return false;
    word = static_cast<uint16_t>(scan << 8 | (base - 'a' + 1));
    return true;
}

Modifiers modifiers_of(uint16_t modifiers) {
    // AltGr (the third level of European layouts; Ctrl with right Alt where
    // the desktop reports it so) types characters: it is no Alt or Ctrl.
    const bool alt_gr =
        (modifiers & KMOD_MODE) != 0 || ((modifiers & KMOD_CTRL) && (modifiers & KMOD_RALT));
    return Modifiers{(modifiers & KMOD_SHIFT) != 0, !alt_gr && (modifiers & KMOD_CTRL) != 0,
                     !alt_gr && (modifiers & KMOD_ALT) != 0, (modifiers & KMOD_CAPS) != 0,
                     (modifiers & KMOD_NUM) != 0};
}

// The PC scan code of a key by its place on the keyboard (SDL's scan codes
// are the USB ones): the US key in that place. 0 for keys without one.
uint8_t pc_scan_code(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
        return static_cast<uint8_t>(bios_word_for_character(static_cast<unsigned char>(
                                        'a' + (place - SDL_SCANCODE_A))) >> 8);
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9)
        return static_cast<uint8_t>(0x02 + (place - SDL_SCANCODE_1));
    switch (place) {
        case SDL_SCANCODE_0: return 0x0B;
        case SDL_SCANCODE_MINUS: return 0x0C;
        case SDL_SCANCODE_EQUALS: return 0x0D;
        case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
        case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
        case SDL_SCANCODE_SEMICOLON: return 0x27;
        case SDL_SCANCODE_APOSTROPHE: return 0x28;
        case SDL_SCANCODE_GRAVE: return 0x29;
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH: return 0x2B;
        case SDL_SCANCODE_COMMA: return 0x33;
        case SDL_SCANCODE_PERIOD: return 0x34;
        case SDL_SCANCODE_SLASH: return 0x35;
        case SDL_SCANCODE_SPACE: return 0x39;
        case SDL_SCANCODE_NONUSBACKSLASH: return 0x56;  // the key left of Z
        default: return 0;
    }
}

}  // namespace

bool bios_word_for_sdl_key(SDL_Keycode key, uint16_t modifiers, uint16_t& word) {
    const Modifiers m = modifiers_of(modifiers);
    return function_key_word(key, m, word) || extended_word(key, m, word) ||
           keypad_word(key, m, word) || control_key_word(key, m, word) ||
           character_key_word(key, m, word);
}

SdlKeyboard::Press SdlKeyboard::key_down(const SDL_Keysym& key, uint16_t& word) {
    last_scan_ = pc_scan_code(key.scancode);
    if (bios_word_for_sdl_key(key.sym, key.mod, word)) {
        text_belongs_to_key_ = true;
        return Press::word;
    }
    // Ctrl or Alt with any other character key gives no word, and the text
    // the desktop may still send for it (Alt-[ as "[") is no typing.
    const Modifiers m = modifiers_of(key.mod);
    const bool character_key = key.sym >= 32 && (key.sym & SDLK_SCANCODE_MASK) == 0;
    text_belongs_to_key_ = character_key && (m.ctrl || m.alt);
    return text_belongs_to_key_ ? Press::swallowed : Press::text;
}

std::vector<uint16_t> SdlKeyboard::text_input(std::string_view utf8) {
    std::vector<uint16_t> words;
    if (text_belongs_to_key_) return words;
    std::vector<unsigned char> characters;
    for (size_t at = 0; at < utf8.size();) {
        char32_t code_point = 0;
        const size_t length = utf8_decode(utf8, at, code_point);
        if (length == 0) break;  // the desktop sends UTF-8; anything else ends it
        at += length;
        const int byte = unicode_to_cp437(code_point);
        // A character the PC set lacks is refused as an unknown key is.
        if (byte > 0) characters.push_back(static_cast<unsigned char>(byte));
    }
    for (const unsigned char c : characters) {
        // The one character of a key press carries the scan code of the key
        // pressed, as a DOS keyboard driver gave it; text that came some
        // other way (an input method) has the US key's, or none.
        const uint16_t usual = bios_word_for_character(c);
        const uint8_t scan = characters.size() == 1 && last_scan_ != 0
                                 ? last_scan_
                                 : static_cast<uint8_t>(usual >> 8);
        words.push_back(static_cast<uint16_t>(scan << 8 | c));
    }
    return words;
}

}  // namespace pc
