#pragma once
// The screens that open writer and zq-te: the title screen with its two
// lines of large shadowed text over a triangle and a 3-D bar with the
// owner's notice, the glove that pushes the product word into place, and
// the "Loading. " box with its hourglass shown while the lesson script loads.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/screen/screen.h"

namespace zesta {

// The product word: only it gets the "TM" mark and the glove's push.
extern const char title_product_word[];  // "Zesta"

struct TitleState {
    // Character size of the title font chosen by title_screen (kept for the
    // run; title_glove draws with it). 0 until the title screen is drawn.
    int16_t title_size = 0;
    // The size the second line is drawn at: the title size, or in zq-te,
    // whose second line joins the two texts, the largest size not above it
    // at which the joined line fits by the same rule. The glove and the TM
    // mark measure that line at this size.
    int16_t second_size = 0;
    // left, top, right, bottom of the last loading box drawn.
    std::array<int16_t, 4> loading_box{};
    // The second title line as drawn (zq-te joins the two texts).
    std::string second_line;
};
TitleState& title_state();

void title_screen(ScreenContext& screen, std::string_view first, std::string_view second);
// Waits for a key with the key prompt, then slides the glove in when the
// text is the product word.
void title_glove(ScreenContext& screen, std::string_view second);
void loading_box_show(ScreenContext& screen);
void loading_box_erase(ScreenContext& screen);

// A title text at (x, y) in the current justification: shadows passes in
// the shadow colour below right, then strokes passes in the text colour,
// each two pixels left of the last, which thickens the strokes.
void title_shadowed_text(const ScreenContext& screen, const std::string& text, int x, int y,
                         int shadows, int strokes);

// The owner's notice with the year of the build.
std::string title_notice();

// The size search of the title font: from the state's size upwards, the
// largest size at which text, with room for two more average letters, is
// narrower than screen_width; always within 1 to 10 (4 for an empty text).
// Leaves the font selected at that size.
int title_size_search(const ScreenContext& screen, std::string_view text, int start_size,
                      int screen_width);

}  // namespace zesta
