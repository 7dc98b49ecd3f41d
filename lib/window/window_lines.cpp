// Drawing a window's title and lines: the letter-spaced font of the table,
// the block as wide as the widest line, justified lines for the whole-run
// and centred placements, and the marker bar of a redraw.
#include <algorithm>
#include <string>

#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {

// Spacing is counted after every letter, the last included: 10 letters measuring 60 pixels with a
// spacing of 1 give 70.
int line_pixel_width(const WindowTable& table, const std::string& text) {
    return static_cast<int>(text.size()) * table.letter_spacing + bgi::textwidth(text.c_str());
}

// Letters one by one, each followed by extra pixels, so the line fills the block.
void draw_justified(const std::string& text, int x, int y, int block_width,
                    const WindowTable& table) {
    // An empty text keeps this value and so avoids dividing by zero. The widest line gets exactly
    // the normal letter spacing, because its block width already includes it.
    float extra = 1.0f;
    if (!text.empty())
        extra = static_cast<float>(block_width - bgi::textwidth(text.c_str())) /
                static_cast<float>(text.size());
    // A short last line is not spread over the block.
    float limit =
        0.4f * static_cast<float>(bgi::textwidth("W")) + static_cast<float>(table.letter_spacing);
    // With a W 10 pixels wide and a spacing of 1 the limit is 5. Five letters measuring 30 in a
    // block of 130 would need 20 each, so they fall back to 1.
    if (extra > limit) extra = static_cast<float>(table.letter_spacing);
    // Kept as a fraction so that rounding does not add up along the line.
    float at = static_cast<float>(x);
    char letter[2] = {0, 0};
    for (char c : text) {
        letter[0] = c;
        bgi::moveto(static_cast<int>(at), y);
        bgi::outtext(letter);
        at += static_cast<float>(bgi::textwidth(letter)) + extra;
    }
    bgi::moveto(static_cast<int>(at), y);
}

}  // namespace

// Must run before any width is measured, since the measurements use the font then in force.
void window_select_font(const WindowTable& table) {
    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
    bgi::setusercharsize(table.font_mult_x, table.font_div_x, table.font_mult_y, table.font_div_y);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

// Gives 0 for a window without lines.
int window_block_width(const WindowTable& table, const TextWindow& window) {
    int widest = 0;
    for (const TextLine& line : window.lines)
        widest = std::max(widest, line_pixel_width(table, std::string(line.view())));
    return widest;
}

// A title takes two rows, its own and the underline's. From y = 46 with cells 12 high, the lines
// fall at 62 and 66 and the text goes on at 70. Without a title y comes back unchanged.
float window_draw_title(WindowTable& table, TextWindow& window, int x1, int x2, float y,
                        int block_width) {
    if (!window.has_title || window.lines.empty()) return y;
    int x = (x1 + x2) / 2 - line_pixel_width(table, window.title) / 2;
    bgi::moveto(x, static_cast<int>(y));
    window_draw_text(table, window.title);
    y += table.cell_height;
    // Blank lines alone leave nothing to underline, but the row is still used up.
    if (block_width > 1) {
        int left = (x1 + x2 - block_width) / 2, right = (x1 + x2 + block_width) / 2;
        int first = static_cast<int>(y + table.cell_height / 3);
        int second = static_cast<int>(y + 2 * table.cell_height / 3);
        bgi::line(left, first, right, first);
        bgi::line(left, second, right, second);
    }
    return y + table.cell_height;
}

void window_draw_lines(WindowTable& table, TextWindow& window, int x1, int x2, float y,
                       int block_width, bool strip, std::string_view marker, int marker_colour) {
    const ScreenContext& screen = *table.screen;
    const bool justified = window.placement == 1 || window.placement == 4;
    for (const TextLine& line : window.lines) {
        std::string text(line.view());
        int x = window.justification == 2
                    ? (x1 + x2 + block_width) / 2 - line_pixel_width(table, text)
                    : (x1 + x2 - block_width) / 2;
        // An indent overrides both alignments and counts from the box's left edge.
        if (window.indent != 0) x = x1 + static_cast<int>(window.indent * table.cell_width);
        const int top = static_cast<int>(y);
        if (!marker.empty() && text == marker) {
            bgi::setfillstyle(bgi::SOLID_FILL, marker_colour);
            int bar_right = x + block_width + screen.text_offset;
            int bar_bottom = static_cast<int>(y + table.cell_height + 2);
            // The bar goes down before the text, which would otherwise be covered.
            bgi::bar(x - 5, top + screen.text_offset, bar_right, bar_bottom);
            window_frame(screen, x - 5, top + screen.text_offset, bar_right, bar_bottom);
            // window_frame has left the screen's text colour set.
            bgi::setcolor(window.text_colour);
        }
        if (strip) {
            int left = x1 + static_cast<int>((window.indent + 1) * table.cell_width);
            // Clips the text to its own row. Positions are now relative to the viewport, hence the
            // move to 0, 0; the full screen must be restored before the next line.
            bgi::setviewport(left, top, static_cast<int>(81 * table.cell_width),
                             static_cast<int>(y + table.cell_height), 1);
            bgi::moveto(0, 0);
            bgi::outtext(text.c_str());
            bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 0);
        } else if (justified) {
            draw_justified(text, x, top, block_width, table);
        } else {
            bgi::moveto(x, top);
            window_draw_text(table, text);
        }
        // Fractional heights are rounded only when drawing: from 0 with cells 16.6 high, rows
        // start at 0, 16, 33 and 49.
        y += table.cell_height;
    }
}

}  // namespace zesta
