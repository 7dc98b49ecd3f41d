// The window table: the grid of cells, the font calibration that makes one
// letter fill about one cell, and the stack of windows.
#include <cstring>

#include "lib/flavor.h"
#include "lib/screen/screen.h"
#include "lib/window/window.h"
#include "lib/window/window_dump.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace zesta {
namespace {

// Not owned: window_table_destroy sets it back to null when it points at the table being
// destroyed, so a Window that outlives the table drops its handle without touching it.
WindowTable* current_table = nullptr;

// The calibration loops converge for any font that grows with its scaling;
// the bound only keeps a broken font from hanging the start.
constexpr int calibration_limit = 1000;

// Searches for the scaling whose letter step f, the average width plus one pixel, lies from cell -
// 2 up to but not including cell. Too narrow raises mult; too wide raises div and starts mult
// again at 1. In a cell of 8, a sample 39 wide averages 6.5, so f is 7.5 and is accepted, with a
// letter_spacing of 1.5 cut to 1.
void calibrate_width(WindowTable& table, float& f) {
    int mult = 1, div = 1;
    const float cell = table.cell_width;
    for (int step = 0; step < calibration_limit; ++step) {
        bgi::setusercharsize(mult, div, 1, 1);
        float average = static_cast<float>(bgi::textwidth("I Kedy")) / 6.0f;
        f = average + 1;
        table.letter_spacing = static_cast<int16_t>(cell - average);
        if (f >= cell) {
            ++div;
            mult = 1;
        } else if (f < cell - 2.0f) {
            ++mult;
        }
        if (cell - 2.0f <= f && f < cell) break;
    }
    table.font_mult_x = static_cast<int16_t>(mult);
    table.font_div_x = static_cast<int16_t>(div);
}

// Runs after calibrate_width, whose factors it sets along with each trial height. The accepted
// range here includes a height equal to the cell.
void calibrate_height(WindowTable& table) {
    int mult = 1, div = 1;
    const float cell = table.cell_height;
    for (int step = 0; step < calibration_limit; ++step) {
        bgi::setusercharsize(table.font_mult_x, table.font_div_x, mult, div);
        float h = static_cast<float>(bgi::textheight("By"));
        if (h > cell) {
            ++div;
            mult = 1;
        } else if (h < cell - 2.0f) {
            ++mult;
        }
        if (cell - 2.0f <= h && h <= cell) break;
    }
    table.font_mult_y = static_cast<int16_t>(mult);
    table.font_div_y = static_cast<int16_t>(div);
}

void free_cells_from(WindowTable& table, WindowHandle handle) {
    for (int c = 0; c < table.columns; ++c)
        for (int r = 0; r < table.rows; ++r)
            if (table.grid[c][r] >= handle) table.grid[c][r] = 0;
}

void paint_erase(const TextWindow& window) {
    bgi::setfillstyle(bgi::SOLID_FILL, 0);
    bgi::bar(window.x1, window.y1, window.x2, window.y2);
}

// Puts back what a pop-up covered, or wipes a window shown in place.
void take_off_screen(TextWindow& window) {
    if (window.floating) {
        // Nothing under it was covered.
        pc::video_clear_overlay();
        window.floating = false;
        return;
    }
    bool restored = false;
    if (window.upper_saved) {
        bgi::putimage(window.x1, window.y1, window.upper_saved.get(), bgi::COPY_PUT);
        window.upper_saved.reset();
        restored = true;
    }
    if (window.lower_saved) {
        // The lower half begins one row below the middle, as save_under captured it, so x1, y1 and
        // y2 must still be those of the showing when this runs.
        bgi::putimage(window.x1, (window.y1 + window.y2) / 2 + 1, window.lower_saved.get(),
                      bgi::COPY_PUT);
        window.lower_saved.reset();
        restored = true;
    }
    if (!restored && window.on_screen()) paint_erase(window);
}

void reset_viewport() { bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 0); }

void destroy_last(WindowTable& table) {
    // The window leaves the stack before it is erased, and the selection is cleared if it pointed
    // here, so the table holds no pointer to the window about to be freed.
    std::unique_ptr<TextWindow> window = std::move(table.windows.back());
    table.windows.pop_back();
    if (table.selected == window.get()) table.selected = nullptr;
    take_off_screen(*window);
    if (table.windows.empty()) bgi::cleardevice();
}

}  // namespace

// A limit below 0 means the text runs to its NUL; otherwise at most limit characters count, which
// is how wrap_break_lines ends a piece cut inside a word without writing into it.
std::string_view TextLine::view() const {
    if (!text) return {};
    if (limit < 0) return std::string_view(text);
    return std::string_view(text, strnlen(text, static_cast<std::size_t>(limit)));
}

// A handle is the window's place in the stack counted from 1, so 0 can stand for no window.
// Because windows leave from the end, the handles of those that remain do not change.
TextWindow* WindowTable::window(WindowHandle handle) const {
    if (handle < 1 || handle > window_count()) return nullptr;
    return windows[static_cast<std::size_t>(handle - 1)].get();
}

int WindowTable::cell_owner(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
    return grid[column][row];
}

WindowTable* current_window_table() { return current_table; }
void set_current_window_table(WindowTable* table) { current_table = table; }

void window_table_create(WindowTable& table, ScreenContext& screen, int columns, int rows) {
    if (columns > max_table_columns || rows > max_table_rows || columns < 1 || rows < 1)
        pc::dos_exit(1);
    table.columns = static_cast<int16_t>(columns);
    table.rows = static_cast<int16_t>(rows);
    table.screen = &screen;
    table.screen_width = screen.max_x;
    table.screen_height = screen.max_y;
    // Kept as a float so that cell edges do not drift: a max_x of 639 over 80 columns gives 7.9875
    // pixels, not 7.
    table.cell_width = static_cast<float>(screen.max_x) / static_cast<float>(columns);
    table.cell_height = static_cast<float>(screen.max_y) / static_cast<float>(rows);
    for (auto& column : table.grid) column.fill(0);
    table.windows.clear();
    table.selected = nullptr;

    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
    screen.error = static_cast<int16_t>(bgi::graphresult());
    if (screen.error != bgi::grOk) graphics_error_exit(screen);
    float f = 0;
    calibrate_width(table, f);
    // The left side is the fraction lost when letter_spacing was cut to a whole number. In a cell
    // of 8 with an average of about 6.83, 1.17 became 1 and 0.17 was lost, so the spacing drops to
    // 0.
    if (table.cell_width - f + 1 - static_cast<float>(table.letter_spacing) < 0.4f &&
        table.letter_spacing > 0)
        --table.letter_spacing;
    calibrate_height(table);

    pc::DosDateTime now = pc::dos_now();
    pc::random_seed(static_cast<uint32_t>(now.hour * 3600 + now.minute * 60 + now.second));
    // Printer and disk trouble then fails the call instead of prompting.
    pc::dos_install_device_error_handler();
    if (!current_table) set_current_window_table(&table);
    window_dump_register();
}

void window_table_destroy(WindowTable& table) {
    if (flavor().close_resets_viewport) reset_viewport();
    while (!table.windows.empty()) destroy_last(table);
    for (auto& column : table.grid) column.fill(0);
    if (current_table == &table) current_table = nullptr;
}

WindowHandle window_open(WindowTable& table) {
    if (table.window_count() >= max_windows) return 0;
    table.windows.push_back(std::make_unique<TextWindow>());
    return static_cast<WindowHandle>(table.window_count());
}

TextWindow* window_select(WindowTable& table, WindowHandle handle) {
    TextWindow* window = table.window(handle);
    if (window) table.selected = window;
    return window;
}

void window_close_from(WindowTable& table, WindowHandle handle) {
    if (flavor().close_resets_viewport) reset_viewport();
    // A handle of 0 or below closes the whole stack. Going newest first lets stacked pop-ups put
    // back their backgrounds in the reverse order of opening.
    if (handle < 1) handle = 1;
    while (table.window_count() >= handle) destroy_last(table);
    free_cells_from(table, handle);
}

// Takes the window off the screen but keeps it in the table with its text, so it can be shown
// again under the same handle. The corners are zeroed after take_off_screen has used them, and
// just this window's cells are freed, unlike in window_close_from.
void window_erase(WindowTable& table, WindowHandle handle) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    if (flavor().close_resets_viewport) reset_viewport();
    if (window->on_screen()) take_off_screen(*window);
    window->x2 = window->y2 = 0;
    window->last_shown_entry = window->first_shown_entry = 0;
    window->frame = WindowFrame::none;
    window->has_marked = false;
    window->redrawn = false;
    window->pictures.clear();
    for (int c = 0; c < table.columns; ++c)
        for (int r = 0; r < table.rows; ++r)
            if (table.grid[c][r] == handle) table.grid[c][r] = 0;
}

}  // namespace zesta
