// The glove animation: after the key prompt, a glove slides in from the
// right, pushes the product word, and leaves it redrawn narrower and
// ranged left.
#include <string>

#include "lib/flavor.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/picture/picture.h"
#include "lib/title/title.h"
#include "platform/bios/bios.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {

// The screen is only shown while the program waits; each step of the slide
// is shown and held this long, about as long as a step took on the
// machines the animation was made for.
constexpr uint32_t slide_step_ms = 15;
// Below this size the narrower redraw would have no width or height.
constexpr int smallest_redraw_size = 6;
constexpr int key_prompt_extra_ticks = 100;

struct Glove {
    const ScreenContext& screen;
    Picture picture;
    int x = 0, y = 0;

    // Moves the glove left, a step at a time, while right_edge lies left of it.
    void slide_while_left_of(int right_edge) {
        while (right_edge < x) {
            if (picture.image) bgi::putimage(x, y, picture.image.get(), bgi::COPY_PUT);
            pc::delay_ms(slide_step_ms);
            x -= screen.anim_step;
        }
    }
};

}  // namespace

void title_glove(ScreenContext& screen, std::string_view second) {
    const int W = screen.max_x, H = screen.max_y;
    const int baseline = 2 * H / 3;
    const bool joined = flavor().title_joined_lines;
    TitleState& state = title_state();
    const std::string word =
        joined && !state.second_line.empty() ? state.second_line : std::string(second);
    const int size = joined && state.second_size > 0 ? state.second_size : state.title_size;

    bgi::settextstyle(screen.title_font, bgi::HORIZ_DIR, size);
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::BOTTOM_TEXT);
    const int letter_height = bgi::textheight("P");
    const int word_width = bgi::textwidth(word.c_str());
    Glove glove{screen, {}, W - 64, baseline - letter_height / 2};
    const int left = (W - word_width) / 2 - 3;
    int right = (word_width + W) / 2 + 9;

    bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
    const bool narrower = size >= smallest_redraw_size;
    if (narrower && !joined) {
        bgi::settextstyle(screen.title_font, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
        bgi::setusercharsize(size - 5, 2, size - 5, 1);
    }
    picture_load(glove.picture, glove.x, glove.y, "glove.def");
    key_prompt_wait(screen, 0, key_prompt_extra_ticks);

    const bool product =
        joined ? word.find(title_product_word) != std::string::npos : word == title_product_word;
    if (!product) {
        picture_free(glove.picture);
        bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
        return;
    }
    glove.slide_while_left_of(right - size);
    if (narrower || joined) {
        const int wipe_bottom = joined ? baseline + letter_height : baseline + 4;
        bgi::setfillstyle(bgi::SOLID_FILL, screen.erase_colour);
        bgi::bar(left, baseline - letter_height, right, wipe_bottom);
        if (joined) bgi::settextstyle(screen.title_font, bgi::HORIZ_DIR, size > 3 ? size - 2 : 1);
        title_shadowed_text(screen, word, left, baseline, joined ? 3 : 5, joined ? 1 : 2);
        right = left + bgi::textwidth(word.c_str());
    }
    glove.slide_while_left_of(right - size + 3);
    picture_free(glove.picture);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

}  // namespace zesta
