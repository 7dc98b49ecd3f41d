// The frames of a box, and the redraws of a shown window: marked line,
// hatching, pattern fill, shaded row, placed picture.
#include <algorithm>

#include "lib/picture/picture.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {

// One byte a pixel row, top to bottom; set bits in the fill colour.
const char fill_pattern_bytes[8] = {'\xFF', '\xFF', '\xEB', '\xFF', '\xFF', '\xDD', '\xE3', '\xFF'};

// Line style stays set in the graphics library between calls, so whoever switches to dots must
// come back through here before returning.
void solid_line() { bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH); }

// The light outer left and top edges and the inner bottom and right ones.
void lit_edges(int x1, int y1, int x2, int y2) {
    // Draws in the current colour, so the caller sets it first. The left and top lines lie one
    // pixel outside the rectangle, the bottom and right ones on it.
    bgi::line(x1 - 1, y2, x1 - 1, y1 - 1);
    bgi::line(x1 - 1, y1 - 1, x2, y1 - 1);
    bgi::line(x1, y2, x2, y2);
    bgi::line(x2, y1, x2, y2);
}

// Wipes the old text and bars. The fill has the same corners as the frame and so covers it, which
// is why the frame has to be drawn again afterwards. With x1 = 100 and x2 = 200 the corners are
// 102 and 196, and the shadow ends at 196 + 3 = 199, still inside the window.
void repaint_inside(const WindowTable& table, TextWindow& window) {
    bgi::setfillstyle(bgi::SOLID_FILL, window.background);
    bgi::bar(window.x1 + 2, window.y1 + 2, window.x2 - 4, window.y2 - 4);
    window_frame(*table.screen, window.x1 + 2, window.y1 + 2, window.x2 - 4, window.y2 - 4);
    window.frame = WindowFrame::raised;
}

}  // namespace

// The order matters: the light edges overwrite half of the two rectangles, leaving colour 3 on the
// inner left and top and the outer bottom and right. The shadow reaches three pixels past x2 and
// y2. On return the drawing colour is the screen's text colour, so callers that go on drawing must
// set their own.
void window_frame(const ScreenContext& screen, int x1, int y1, int x2, int y2) {
    solid_line();
    bgi::setcolor(3);
    bgi::rectangle(x1, y1, x2, y2);
    bgi::rectangle(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
    bgi::setcolor(screen.light_colour);
    lit_edges(x1, y1, x2, y2);
    bgi::setcolor(screen.shadow_colour);
    bgi::line(x1 + 1, y2 - 1, x1 + 1, y1 + 1);
    bgi::line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    bgi::line(x1 + 1, y2 + 2, x2 + 2, y2 + 2);
    bgi::line(x2 + 2, y2 + 1, x2 + 2, y1 + 1);
    bgi::line(x1 + 1, y2 + 3, x2 + 3, y2 + 3);
    bgi::line(x2 + 3, y2 + 2, x2 + 3, y1 + 1);
    bgi::setcolor(screen.text_colour);
}

// Has no shadow, so nothing is drawn beyond one pixel outside the rectangle. It leaves the drawing
// colour at 15.
void window_frame_bright(const ScreenContext& screen, int x1, int y1, int x2, int y2) {
    solid_line();
    bgi::setcolor(screen.light_colour);
    bgi::rectangle(x1, y1, x2, y2);
    bgi::rectangle(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
    bgi::setcolor(15);
    lit_edges(x1, y1, x2, y2);
}

// Needs a window that has been placed, as the corners come from its pixel rectangle. The frame
// kind is stored for the screen dump.
void window_draw_frame(WindowTable& table, WindowHandle handle) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    window_frame(*table.screen, window->x1 + 2, window->y1 + 2, window->x2 - 4, window->y2 - 4);
    window->frame = WindowFrame::raised;
}

void window_draw_bright_frame(WindowTable& table, WindowHandle handle) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    window_frame_bright(*table.screen, window->x1 + 2, window->y1 + 2, window->x2 - 4,
                        window->y2 - 4);
    window->frame = WindowFrame::bright;
}

// Works in two ways. With a marker the inside is cleared, which removes the bar of an earlier
// mark, and colour is the bar's. Without one, the letters are drawn over themselves in colour, and
// clearing happens only when repaint asks for it. The window is selected first because
// window_draw_text stops at the selected window's right edge.
void window_redraw_marked(WindowTable& table, WindowHandle handle, std::string_view marker,
                          int colour, bool repaint) {
    TextWindow* window = window_select(table, handle);
    if (!window) return;
    window_select_font(table);
    if (!marker.empty() || repaint) repaint_inside(table, *window);
    // Must follow the repaint, since window_frame changes the drawing colour.
    bgi::setcolor(marker.empty() ? colour : window->text_colour);
    const int block = window_block_width(table, *window);
    // The first row starts half a cell down, less the text offset: y1 = 40, cells 16 high and an
    // offset of 2 give 46.
    float y = static_cast<float>(window->y1) + table.cell_height / 2 - table.screen->text_offset;
    if (window->has_title && !window->lines.empty()) {
        bgi::setcolor(window->text_colour);
        y = window_draw_title(table, *window, window->x1, window->x2, y, block);
        // Colour 14 becomes 6; one below 8 goes the other way, 3 becoming 11.
        bgi::setcolor((window->text_colour - 8) & 15);  // the dark variant
    }
    window_draw_lines(table, *window, window->x1, window->x2, y, block, false, marker, colour);
    // The dump tells of a mark only where a line got the bar.
    window->has_marked = !marker.empty() && std::any_of(window->lines.begin(), window->lines.end(),
                                                        [marker](const TextLine& line) {
                                                            // The same comparison as in window_draw_lines, so
                                                            // the flag agrees with what was drawn.
                                                            return line.view() == marker;
                                                        });
    window->marked_text = std::string(marker);
    window->marked_colour = static_cast<int16_t>(colour);
    window->redrawn = marker.empty();
    window->redrawn_colour = static_cast<int16_t>(colour);
}

void window_hatch(WindowTable& table, WindowHandle handle) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    bgi::setlinestyle(bgi::DOTTED_LINE, 0, bgi::NORM_WIDTH);
    // Flipping bit 3 gives the other brightness of the background colour.
    bgi::setcolor(window->background ^ 8);
    bool shifted = false;
    // These limits keep the rows between the frame's top and bottom edges.
    for (int y = window->y1 + 4; y <= window->y2 - 5; ++y) {
        bgi::line(window->x1 + (shifted ? 4 : 2), y, window->x2 - 6, y);
        shifted = !shifted;
    }
    solid_line();
    window->last_shown_entry = window->first_shown_entry = 0;
}

// Both colours are mapped here because window_redraw_marked uses its colour as given. It is called
// without repaint, as clearing the inside would wipe out the pattern just laid.
void window_fill_pattern(WindowTable& table, WindowHandle handle, int pattern_colour,
                         int text_colour) {
    const ScreenContext& screen = *table.screen;
    pattern_colour = window_map_colour(screen, pattern_colour);
    text_colour = window_map_colour(screen, text_colour);
    TextWindow* window = window_select(table, handle);
    if (!window) return;
    bgi::setfillpattern(fill_pattern_bytes, pattern_colour);
    bgi::bar(window->x1 + 2, window->y1 + 2, window->x2 - 6, window->y2 - 6);
    window_redraw_marked(table, handle, {}, text_colour, false);
}

void window_shade_row(WindowTable& table, int y) {
    TextWindow* window = table.selected;
    if (!window) return;
    // The mask sets one pixel in eight.
    bgi::setlinestyle(bgi::USERBIT_LINE, 0x0101, bgi::NORM_WIDTH);
    bgi::setcolor(window->background ^ 8);
    // Worked out in fractions, as the highlight bar's right end is, so the
    // dots end with the bar.
    const int right =
        static_cast<int>(static_cast<float>(window->x2 - window->x1) - 2 * table.cell_width);
    int shift = 0;
    for (int i = y + 1; static_cast<float>(i) < static_cast<float>(y) + table.cell_height; ++i) {
        bgi::line(shift % 8, i, right, i);
        // Successive rows start at 0, 3, 6, 1, 4, 7, 2, 5 and then 0 again, so the dots run
        // diagonally instead of forming columns.
        shift = shift % 8 + 3;
    }
    solid_line();
    bgi::setcolor(window->text_colour);
}

void window_place_picture(WindowTable& table, WindowHandle handle, int placement,
                          std::string_view name) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    int x;
    if (placement == 2) {
        // The right-hand position is passed negated: x2 = 304 and cells 8 wide give -(300 - 4) =
        // -296.
        x = -static_cast<int>(static_cast<float>(window->x2 - 4) - table.cell_width / 2);
    } else if (placement == 4) {
        // Half of 32, so a picture 32 pixels wide is centred.
        x = (window->x1 + window->x2) / 2 - 16;
    } else {
        x = window->x1 + static_cast<int>(table.cell_width);
    }
    Picture picture = picture_load(x, window->y1 + 5, name);
    // The width is copied out because the picture is freed below.
    window->picture_width = picture.width;
    window->pictures.emplace_back(name);
    picture_free(picture);
}

}  // namespace zesta
