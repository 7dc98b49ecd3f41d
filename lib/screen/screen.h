#pragma once
// The one graphics screen of writer and zq-te: set up before the program's
// main line (graphics mode, the colour scheme, the fonts, the key prompt
// prepared while the palette hides it) and torn down after it (writer: the
// files still open are closed, the text mode shows "endtag.txt" for five
// seconds; zq-te: graphics is simply left).
//
// The scheme swaps two palette entries: entry 0, the background, shows light
// blue (hardware colour 57) and entry 9 shows black, so 9 is the "shadow"
// colour that draws black.
#include <array>
#include <cstdint>
#include <memory>

#include "lib/picture/picture.h"

namespace zesta {

struct ScreenContext {
    int16_t first_handle = -1;  // writer: lowest free DOS handle at set-up, or -1
    int16_t driver = 0;
    int16_t mode = 0;
    int16_t error = 0;
    int16_t max_colour = 15;
    int16_t erase_colour = 0;
    int16_t text_colour = 15;
    int16_t shadow_colour = 9;
    int16_t light_colour = 7;
    int16_t dark_colour = 8;
    int16_t title_font = 1;
    int16_t small_font = 0;
    int16_t small_size = 1;
    int16_t prompt_font = 2;
    int16_t prompt_size = 0;
    int16_t text_offset = 3;
    int16_t anim_step = 4;
    Picture key_prompt_hand;
    ImagePtr key_prompt_image;
    ImagePtr key_prompt_save;
    int16_t key_prompt_hand_x = 0;
    // left, right, top, bottom
    std::array<int16_t, 4> key_prompt_box{};
    int16_t max_x = 0;
    int16_t max_y = 0;
};

// Index names of key_prompt_box.
enum KeyPromptBox { box_left = 0, box_right = 1, box_top = 2, box_bottom = 3 };

// Hardware colour of the background and the border.
constexpr uint8_t background_hardware_colour = 57;

// Starts graphics and fills the record. Never returns on a graphics failure
// or an adapter below VGA.
void screen_setup(ScreenContext& screen);
// Leaves graphics (writer: closes handles, text mode, "endtag.txt", 5 s).
void screen_shutdown(ScreenContext& screen);
// "Graphics error: ..." on the console, a key, exit status 1.
[[noreturn]] void graphics_error_exit(ScreenContext& screen);

// The program-wide screen: the record that screen_setup filled, or null
// before set-up and after shut-down.
ScreenContext* program_screen();

}  // namespace zesta
