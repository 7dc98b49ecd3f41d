// The title screen: the decoration, the notice line, the size search of the
// title font and the two shadowed title lines.
#include <string>

#include "lib/flavor.h"
#include "lib/picture/picture.h"
#include "lib/title/title.h"
#include "platform/graph/graph.h"

#ifndef ZESTA_BUILD_YEAR
#error "ZESTA_BUILD_YEAR comes from the build"
#endif

namespace zesta {

const char title_product_word[] = "Zesta";

namespace {

constexpr int smallest_title_size = 1;
constexpr int largest_title_size = 10;
constexpr int empty_title_size = 4;
constexpr int shadow_passes = 5;

void select_title_font(const ScreenContext& screen, int size) {
    bgi::settextstyle(screen.title_font, bgi::HORIZ_DIR, size);
}

void decoration(const ScreenContext& screen) {
    const int H = screen.max_y;
    // These are fixed pixels, while the bar below follows the screen's height. The shadow is
    // filled first, then the same triangle 4 pixels up and left (619, 28 for 623, 32), which
    // leaves the shadow showing along the right and lower sides.
    int triangle[] = {623, 32, 44, 215, 549, 215};
    bgi::setcolor(screen.shadow_colour);
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    bgi::setfillstyle(bgi::SOLID_FILL, screen.shadow_colour);
    bgi::fillpoly(3, triangle);
    for (int& coordinate : triangle) coordinate -= 4;
    bgi::setfillstyle(bgi::SOLID_FILL, flavor().title_triangle_colour);
    bgi::fillpoly(3, triangle);

    bgi::setfillstyle(bgi::SOLID_FILL, 4);
    bgi::setcolor(3);
    if (flavor().title_bar_full_width) {
        bgi::bar3d(0, H - 14, 634, H, 4, 1);
    } else {
        bgi::bar3d(107, H - 24, 522, H, 4, 1);
    }
}

// Relies on the small font and the centred, top-aligned justification that title_screen sets
// before the call. The logo's place, 10 pixels left of where the text begins, is right only for
// centred text.
void notice_line(const ScreenContext& screen) {
    const int W = screen.max_x, H = screen.max_y;
    const int rise = flavor().title_notice_rise;
    const std::string notice = title_notice();
    bgi::setcolor(screen.shadow_colour);
    bgi::outtextxy(W / 2 + 2, H - rise + 2, notice.c_str());
    bgi::setcolor(15);
    bgi::outtextxy(W / 2, H - rise, notice.c_str());
    Picture logo =
        picture_load((W - bgi::textwidth(notice.c_str())) / 2 - 10, H - rise, "copyrigh.def");
    picture_free(logo);
}

// The line is measured at its own size before the small font is selected for the mark. As it is
// centred on W / 2, its right edge is (width + W) / 2: W 639 and width 401 give 520, and the mark
// starts 16 pixels before that. The small font and left-top justification stay selected on return.
void trademark(const ScreenContext& screen, const std::string& line, int size) {
    const int W = screen.max_x, H = screen.max_y;
    select_title_font(screen, size);
    const int width = bgi::textwidth(line.c_str());
    const int height = bgi::textheight(line.c_str());
    const int offsets = flavor().title_joined_lines ? 1 : 2;
    bgi::setcolor(7);
    bgi::settextstyle(screen.small_font, bgi::HORIZ_DIR, screen.small_size);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    // The mark stands at the word's top right: the letters begin about
    // 2 x size + 2 x text_offset below the top of their box. zq-te's stands
    // text_offset higher.
    bgi::outtextxy((width + W) / 2 - 16,
                   2 * H / 3 + 2 * size + offsets * screen.text_offset - height, "TM");
}

bool shows_product_word(std::string_view line) {
    if (flavor().title_joined_lines) return line.find(title_product_word) != std::string_view::npos;
    return line == title_product_word;
}

}  // namespace

void title_shadowed_text(const ScreenContext& screen, const std::string& text, int x, int y,
                         int shadows, int strokes) {
    bgi::setcolor(screen.shadow_colour);
    // The shadow falls about twice as far right as down: five passes land at (1,1), (2,1), (3,2),
    // (4,2) and (5,3). It goes first so that the text covers it.
    for (int i = 1; i <= shadows; ++i) bgi::outtextxy(x + i, y + (i + 1) / 2, text.c_str());
    bgi::setcolor(screen.text_colour);
    for (int stroke = 0; stroke < strokes; ++stroke)
        bgi::outtextxy(x - 2 * stroke, y, text.c_str());
}

// One state serves the whole run, shared by the title screen, the glove and the loading box.
TitleState& title_state() {
    static TitleState state;
    return state;
}

std::string title_notice() {
    return std::string("Copyright ") + ZESTA_BUILD_YEAR + " Zesta. All rights reserved.";
}

// Each pass tries the next size up, so the start size itself is not measured and, within the
// limits, is the least that can be returned.
int title_size_search(const ScreenContext& screen, std::string_view text, int start_size,
                      int screen_width) {
    const std::string line(text);
    int size = start_size < 0 ? 0 : start_size;
    if (line.empty()) {
        size = empty_title_size;
    } else {
        const int length = static_cast<int>(line.size());
        for (;;) {
            ++size;
            if (size > largest_title_size) break;
            select_title_font(screen, size);
            // Ten letters 520 pixels wide give 52 x 12 = 624, which fits a width of 639; at 540
            // pixels, 54 x 12 = 648 ends the search.
            const int average = bgi::textwidth(line.c_str()) / length;
            if (screen_width <= average * (length + 2)) break;
        }
        // The loop ends one above the last size that fitted, or one above the largest size.
        --size;
    }
    if (size < smallest_title_size) size = smallest_title_size;
    if (size > largest_title_size) size = largest_title_size;
    select_title_font(screen, size);
    return size;
}

void title_screen(ScreenContext& screen, std::string_view first, std::string_view second) {
    const int W = screen.max_x, H = screen.max_y;
    const bool joined = flavor().title_joined_lines;
    const std::string line_a = joined ? "Theme Editor for " : std::string(first);
    const std::string line_b =
        joined ? std::string(first) + " " + std::string(second) : std::string(second);
    TitleState& state = title_state();
    state.second_line = line_b;

    decoration(screen);
    select_title_font(screen, 0);
    // Selecting the title font this early shows whether it can be used before any text is measured
    // with it.
    screen.error = static_cast<int16_t>(bgi::graphresult());
    if (screen.error != bgi::grOk) graphics_error_exit(screen);
    bgi::settextstyle(screen.small_font, bgi::HORIZ_DIR, screen.small_size);
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::TOP_TEXT);
    notice_line(screen);

    state.title_size = static_cast<int16_t>(title_size_search(screen, line_a, state.title_size, W));
    state.second_size = state.title_size;
    // The second search starts from 0, since one started at title_size could not return a smaller
    // size.
    if (joined) {
        // The joined line is longer than the first one it was measured on.
        const int fits = title_size_search(screen, line_b, 0, W);
        if (fits < state.second_size) state.second_size = static_cast<int16_t>(fits);
    }
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::BOTTOM_TEXT);
    const int strokes = flavor().title_strokes;
    // Selected again because the search for the joined line leaves its own size selected.
    select_title_font(screen, state.title_size);
    title_shadowed_text(screen, line_a, W / 2, H / 3, shadow_passes, strokes);
    select_title_font(screen, state.second_size);
    title_shadowed_text(screen, line_b, W / 2, 2 * H / 3, shadow_passes, strokes);
    // Comes after both lines, as it changes the font and the justification.
    if (shows_product_word(line_b)) trademark(screen, line_b, state.second_size);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

}  // namespace zesta
