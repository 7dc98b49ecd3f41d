// window_show and window_pop_up: placing a window and drawing its box.
#include <cstdlib>
#include <cstring>

#include "lib/editbox/editbox.h"
#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/screen/screen.h"
#include "lib/window/placement.h"
#include "lib/window/window_draw.h"
#include "lib/window/window_dump.h"
#include "platform/graph/graph.h"
#include "platform/speaker/speaker.h"

namespace zesta {
namespace {

struct BoxRequest {
    PixelRect pixels;
    int background, text_colour;  // after the swap
    int justification;
    int horizontal;  // writer's numbering
    bool strip;
};

// Records the box in the 16-bit fields that take_off_screen later uses to restore or wipe the
// area, so they must match the pixels that were captured and drawn.
void store_geometry(TextWindow& window, const BoxRequest& box) {
    window.x1 = static_cast<int16_t>(box.pixels.x1);
    window.y1 = static_cast<int16_t>(box.pixels.y1);
    window.x2 = static_cast<int16_t>(box.pixels.x2);
    window.y2 = static_cast<int16_t>(box.pixels.y2);
    window.background = static_cast<int16_t>(box.background);
    window.text_colour = static_cast<int16_t>(box.text_colour);
    window.justification = static_cast<int16_t>(box.justification);
    window.placement = static_cast<int16_t>(box.horizontal);
}

int pop_up(WindowTable& table, WindowHandle handle, int horizontal, int vertical, int background,
           int text_colour, int justification, int strip_top = -1);

// F1 in an edit box: the help text in a centred pop-up until a key.
void show_edit_help(WindowTable& table, const TextWindow& window) {
    if (window.help_text.empty()) return;
    WindowHandle help = window_open(table);
    if (help == 0) return;
    // Adding lines writes NULs over backslashes, so the lines are made from a copy and help_text
    // stays whole for the next F1. The raw pointer is taken before the move and remains good,
    // since the array itself does not move.
    auto copy = std::make_unique<char[]>(window.help_text.size());
    std::memcpy(copy.get(), window.help_text.data(), window.help_text.size());
    char* list = copy.get();
    window_own_text(table, help, std::move(copy));
    window_add_text_list(table, help, list);
    int rows = pop_up(table, help, 4, 4, 0, 12, 0);
    if (rows > 0) {
        ScreenContext& screen = *table.screen;
        key_prompt_wait(screen, static_cast<int>(screen.max_y - 3 * table.cell_height), 25 * rows);
    }
    window_close_from(table, help);
}

// Runs the editor until it ends with a key other than F1, which is the result. The first run gets
// the window's edit_key; a run after the help gets 0, so that first key is not handed in twice.
pc::KeyCode run_editor(WindowTable& table, TextWindow& window, const BoxRequest& box, float y) {
    pc::KeyCode key = edit_box_run(window, static_cast<float>(box.pixels.x1), y, table.cell_width,
                                   table.cell_height, window.edit_key);
    while (key == pc::key_f1) {
        show_edit_help(table, window);
        bgi::setcolor(box.text_colour);
        bgi::setfillstyle(bgi::SOLID_FILL, box.background);
        window_select_font(table);
        key = edit_box_run(window, static_cast<float>(box.pixels.x1), y, table.cell_width,
                           table.cell_height, 0);
    }
    return key;
}

// Draws the box; the result is the rows drawn, or the editor's key.
int draw_box(WindowTable& table, TextWindow& window, WindowHandle handle, const BoxRequest& box,
             int rows) {
    const ScreenContext& screen = *table.screen;
    const PixelRect& p = box.pixels;
    bgi::setfillstyle(bgi::SOLID_FILL, box.background);
    bgi::bar(p.x1 + 2, p.y1 + 2, p.x2 - 4, p.y2 - 4);
    window_frame(screen, p.x1 + 2, p.y1 + 2, p.x2 - 4, p.y2 - 4);
    window.frame = WindowFrame::raised;
    bgi::setcolor(box.text_colour);
    window_select_font(table);
    window_trace_box(table, handle, window, p.x1, p.y1, p.x2, p.y2);

    const int block = window.is_edit_box() ? 0 : window_block_width(table, window);
    float y = box.strip ? static_cast<float>(p.y1)
                        : static_cast<float>(p.y1) + table.cell_height / 2 - screen.text_offset;
    // Geometry the editor and the help loop can see while editing.
    window.x1 = static_cast<int16_t>(p.x1);
    window.y1 = static_cast<int16_t>(p.y1);
    window.placement = static_cast<int16_t>(box.horizontal);
    window.justification = static_cast<int16_t>(box.justification);
    y = window_draw_title(table, window, p.x1, p.x2, y, block);
    if (window.is_edit_box()) {
        // Without this flavour x2, y2 and the colours keep their earlier values while the user
        // types, since draw_placed stores them after the editor returns; editing_rect holds the
        // full box in both cases.
        if (flavor().rect_stored_before_editor) store_geometry(window, box);
        window.editing = true;
        window.editing_rect = {static_cast<int16_t>(p.x1), static_cast<int16_t>(p.y1),
                               static_cast<int16_t>(p.x2), static_cast<int16_t>(p.y2)};
        bgi::setfillstyle(bgi::SOLID_FILL, box.background);
        pc::KeyCode key = run_editor(table, window, box, y);
        window.editing = false;
        return key;
    }
    window_draw_lines(table, window, p.x1, p.x2, y, block, box.strip);
    // The hook sees x1 and y1 of this showing, but x2, y2 and the cell edges are stored after
    // draw_box returns.
    if (hooks().window_shown) hooks().window_shown(window);
    return rows;
}

// Draws a fresh box for the window at its cells and keeps where it went;
// the caller's colours are kept as given, before the swap.
int draw_placed(WindowTable& table, TextWindow& window, WindowHandle handle, const BoxRequest& box,
                int rows, const CellRect& cells, int background, int text_colour) {
    window.caller_background = static_cast<int16_t>(background);
    window.caller_text_colour = static_cast<int16_t>(text_colour);
    window.pictures.clear();
    window.has_marked = false;
    window.redrawn = false;
    int result = draw_box(table, window, handle, box, rows);
    window.left = static_cast<int16_t>(cells.left);
    window.top = static_cast<int16_t>(cells.top);
    window.right = static_cast<int16_t>(cells.right);
    window.bottom = static_cast<int16_t>(cells.bottom);
    store_geometry(window, box);
    return result;
}

// Two halves are used when one image would be too large. With y1 10 and y2 21 the middle is 15, so
// the halves cover rows 10 to 15 and 16 to 21. take_off_screen works out the same middle from the
// stored y1 and y2, so the two formulas must agree.
void save_under(TextWindow& window, const PixelRect& p, bool halves) {
    if (halves) {
        int middle = (p.y1 + p.y2) / 2;
        window.upper_saved = image_capture(p.x1, p.y1, p.x2, middle);
        window.lower_saved = image_capture(p.x1, middle + 1, p.x2, p.y2);
    } else {
        window.upper_saved = image_capture(p.x1, p.y1, p.x2, p.y2);
    }
}

}  // namespace

// Swaps 0 and the shadow colour and leaves other colours alone: with a shadow_colour of 5, 0
// becomes 5, 5 becomes 0 and 7 stays 7. Applying it twice gives the first colour back, so a
// showing must apply it just once to the caller's values.
int window_map_colour(const ScreenContext& screen, int colour) {
    if (colour == screen.shadow_colour) return 0;
    if (colour == 0) return screen.shadow_colour;
    return colour;
}

// Shows a window in place in the grid: the run found for the codes sets the width to wrap to, the
// wrapped size sets the place, and the marked cells are recorded. Unlike pop_up it saves nothing
// of what it covers and leaves the window selected. An unknown handle or no run gives 0.
int window_show(WindowTable& table, WindowHandle handle, int horizontal, int vertical,
                int background, int text_colour, int justification) {
    TextWindow* window = window_select(table, handle);
    if (!window) return 0;
    horizontal = placement_code_horizontal(horizontal);
    vertical = placement_code_vertical(vertical);
    const ScreenContext& screen = *table.screen;
    ShowRun run = show_find_run(table, horizontal, vertical);
    if (!run.found) return 0;

    int rows = window_wrap(*window, run.right - run.left);
    if (run.horizontal == 1 && window->is_edit_box())
        window->width = static_cast<int16_t>(run.right - run.left);
    ShowPlace place = show_place(table, run, vertical, window->width, window->indent, rows);
    if (vertical == 1 && !flavor().placement_codes_from_zero) {
        window->rows = static_cast<int16_t>(place.rows_taken);
        rows = place.rows_taken;
    }
    BoxRequest box{cells_to_pixels(place.cells, table.cell_width, table.cell_height),
                   window_map_colour(screen, background),
                   window_map_colour(screen, text_colour),
                   justification,
                   run.horizontal,
                   false};
    CellRect marked = show_mark_cells(table, handle, place.cells);
    return draw_placed(table, *window, handle, box, rows, marked, background, text_colour);
}

int window_pop_up(WindowTable& table, WindowHandle handle, int horizontal, int vertical,
                  int background, int text_colour, int justification) {
    return pop_up(table, handle, placement_code_horizontal(horizontal),
                  placement_code_vertical(vertical), background, text_colour, justification);
}

int window_pop_up_over_row(WindowTable& table, WindowHandle handle, int row_y, int background,
                           int text_colour) {
    return pop_up(table, handle, 1, strip_place_over_row(table, row_y), background, text_colour, 0,
                  row_y);
}

namespace {
// window_pop_up with writer's numbering of the codes. A strip_top of 0 or
// more moves a strip to start at that pixel row.
int pop_up(WindowTable& table, WindowHandle handle, int horizontal, int vertical, int background,
           int text_colour, int justification, int strip_top) {
    // A pop-up leaves the selection as it found it, so the later exits put this back. The exit for
    // an unknown handle need not, because window_select changes nothing then.
    TextWindow* previous = table.selected;
    TextWindow* window = window_select(table, handle);
    if (!window) return 0;
    const ScreenContext& screen = *table.screen;

    const bool strip = pop_up_is_strip(horizontal, vertical);
    int rows = strip ? 1 : window_wrap(*window, table.columns - 1);
    if (std::abs(horizontal) == 1 && window->is_edit_box())
        window->width = static_cast<int16_t>(table.columns - 1);
    CellRect cells = pop_up_place(table, horizontal, vertical, window->width, window->indent, rows);
    PixelRect p = cells_to_pixels(cells, table.cell_width, table.cell_height);
    if (strip) {
        // Both edges move in by half a cell less the text offset. With a cell height of 20 and an
        // offset of 4, narrow is 6, so rows 100 to 120 become 106 to 114. draw_box starts a
        // strip's text at this y1, the same height at which an ordinary box at 100 would start it.
        float narrow = table.cell_height / 2 - screen.text_offset;
        p.y1 = static_cast<int>(static_cast<float>(p.y1) + narrow);
        p.y2 = static_cast<int>(static_cast<float>(p.y2) - narrow);
        // The cell arithmetic can leave the strip a pixel off the row it is
        // laid over; it keeps its height.
        if (strip_top >= 0) {
            // The bottom moves first because the shift is taken from the old y1: from 106 to 114
            // with a strip_top of 104, the bottom becomes 112 and the top 104.
            p.y2 += strip_top - p.y1;
            p.y1 = strip_top;
        }
    }

    // A window popped up again first puts back what it covered.
    if (window->upper_saved) window_erase(table, handle);
    // imagesize gives 0xFFFF when the area does not fit in one image. Depending on the flavour,
    // the pop-up is then saved in halves or refused with a beep.
    const bool too_large = bgi::imagesize(p.x1, p.y1, p.x2, p.y2) == 0xFFFFu;
    if (too_large && !flavor().pop_up_halves) {
        pc::speaker_beep(550, 500);
        table.selected = previous;
        return 0;
    }
    // The capture must come after the erase above, or it would hold this window's own old picture,
    // and before draw_placed covers the area.
    save_under(*window, p, too_large);
    if (!window->upper_saved) {
        pc::speaker_beep(550, 500);
        window->lower_saved.reset();
        table.selected = previous;
        return 0;
    }

    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    char fill_pattern[8];
    bgi::getfillpattern(fill_pattern);
    bgi::textsettingstype text;
    bgi::gettextsettings(&text);
    const int colour = bgi::getcolor();

    BoxRequest box{p,
                   window_map_colour(screen, background),
                   window_map_colour(screen, text_colour),
                   justification,
                   horizontal,
                   strip};
    int result = draw_placed(table, *window, handle, box, rows, cells, background, text_colour);
    const bool frameless = !flavor().bright_frame_every_pop_up &&
                           (handle == table.frameless[0] || handle == table.frameless[1]);
    if (!frameless) window_draw_bright_frame(table, handle);

    bgi::settextstyle(text.font, text.direction, text.charsize);
    // The text settings do not include the scaling factors, so for a user size they are taken from
    // the table's calibration.
    if (text.charsize == bgi::USER_CHAR_SIZE)
        bgi::setusercharsize(table.font_mult_x, table.font_div_x, table.font_mult_y,
                             table.font_div_y);
    bgi::settextjustify(text.horiz, text.vert);
    bgi::setcolor(colour);
    // A user pattern cannot be set again through setfillstyle; it needs the 8 bytes read earlier.
    if (fill.pattern == bgi::USER_FILL) {
        bgi::setfillpattern(fill_pattern, fill.color);
    } else {
        bgi::setfillstyle(fill.pattern, fill.color);
    }
    table.selected = previous;
    return result;
}
}  // namespace

}  // namespace zesta
