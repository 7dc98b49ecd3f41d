// The pointer menu: the key handling (pure, on a MenuState) and the drawing
// of the pointer, the clear block and the shown lines.
#include "lib/menu/pointer_menu.h"

#include <algorithm>
#include <utility>

#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "lib/window/window_dump.h"
#include "platform/graph/graph.h"

namespace zesta {

// Runs a menu in which a pointer picture moves beside the lines of a text window and the page
// scrolls when the pointer would leave it. The key functions change a MenuState without drawing
// and return what has to be repainted; pointer_menu_run reads the keys, and apply copies the new
// state into the menu and paints. Each move keeps current equal to first_shown plus pointer_row,
// and the drawing, dump and scroll bar rely on that.
MenuMove pointer_menu_up(MenuState& state) {
    if (state.current == 0) return MenuMove::none;
    --state.current;
    if (--state.pointer_row < 0) {
        state.pointer_row = 0;
        --state.first_shown;
        return MenuMove::redraw;
    }
    return MenuMove::clear_old_row;
}

MenuMove pointer_menu_down(MenuState& state, int line_count,
                           const std::function<bool(int)>& row_fits) {
    if (state.current >= line_count - 1) return MenuMove::none;
    ++state.current;
    if (!row_fits(++state.pointer_row)) {
        --state.pointer_row;
        ++state.first_shown;
        return MenuMove::redraw;
    }
    return MenuMove::clear_old_row;
}

MenuMove pointer_menu_letter(MenuState& state, int key, const std::function<char(int)>& first_char,
                             int line_count, int rows) {
    if (line_count <= 0) return MenuMove::none;
    // Only the key is put in upper case: a line that begins with a small
    // letter is never reached.
    const int wanted = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    for (int step = 1; step <= line_count; ++step) {
        const int index = (state.current + step) % line_count;
        if (static_cast<unsigned char>(first_char(index)) != wanted) continue;
        state.current = index;
        if (index < state.first_shown) state.first_shown = index;
        if (index >= state.first_shown + rows) state.first_shown = index - rows + 1;
        state.pointer_row = index - state.first_shown;
        // A redraw is asked for even if the page stays put, because it also wipes the pointer from
        // its old row.
        return MenuMove::redraw;
    }
    return MenuMove::none;
}

namespace {

int pointer_y(const PointerMenu& menu, int row) {
    // With y1 at 40 and rows 16 high, row 2 is at 40 + 8 + 32 = 80.
    return static_cast<int>(static_cast<float>(menu.window->y1) + menu.row_height / 2 +
                            static_cast<float>(row) * menu.row_height);
}

// Whether the whole of pointer row r lies inside the window. The row's
// bottom is half a row below y1 + (r + 1) rows; comparing that point rather
// than y1 + (r + 1) rows keeps the rounding of the window's pixel edges
// from letting the pointer step into the bottom margin.
bool row_fits(const PointerMenu& menu, int row) {
    const float bottom =
        static_cast<float>(menu.window->y1) + static_cast<float>(row + 1) * menu.row_height;
    // With y1 0, y2 100 and rows 16 high the limit is 92: row 4 gives 80 and fits, row 5 gives 96
    // and does not.
    return bottom <= static_cast<float>(menu.window->y2) - menu.row_height / 2;
}

int shown_rows(const PointerMenu& menu) {
    int rows = 0;
    while (rows < menu.line_count && row_fits(menu, rows)) ++rows;
    // At least one row is reported even for a window too low to hold it, so the page arithmetic
    // never works with 0 rows.
    return rows > 0 ? rows : 1;
}

// COPY_PUT overwrites the pixels below, which lets clear_picture wipe the pointer off a row. A
// picture without an image is skipped.
void put_at_row(const PointerMenu& menu, const Picture& picture, int row) {
    if (picture.image)
        bgi::putimage(menu.pointer_x, pointer_y(menu, row), picture.image.get(), bgi::COPY_PUT);
}

void update_dump(const PointerMenu& menu) {
    TextWindow& window = *menu.window;
    const int rows = shown_rows(menu);
    int last = menu.first_shown + rows - 1;
    if (last > menu.line_count - 1) last = menu.line_count - 1;
    window.dump_extra.clear();
    window.dump_extra.push_back("shown " + std::to_string(menu.first_shown) + "-" +
                                std::to_string(last) + " mark " + std::to_string(menu.current));
    for (int i = menu.first_shown; i <= last; ++i)
        window.dump_extra.push_back(
            "row " + std::to_string(i) + " " +
            window_dump_quote(window.lines[static_cast<std::size_t>(i)].view()));
}

// Repaints the inside and draws the lines from first shown, as many as the
// window holds.
void redraw_shown_lines(PointerMenu& menu) {
    TextWindow& window = *menu.window;
    const auto first = window.lines.begin() + menu.first_shown;
    // Moving a vector leaves its iterators valid, so first now points into all.
    std::vector<TextLine> all = std::move(window.lines);
    const int rows = shown_rows(menu);
    const auto end = first + std::min<long>(rows, all.end() - first);
    window.lines.assign(first, end);
    window_redraw_marked(*menu.table, menu.handle, {}, window.text_colour, true);
    // The full list must be back before update_dump or line_text runs, since both index it by the
    // menu's line numbers.
    window.lines = std::move(all);
}

MenuState state_of(const PointerMenu& menu) {
    return MenuState{menu.current, menu.pointer_row, menu.first_shown};
}

// The fields are stored first because the painting reads them; that is why the old row comes in as
// an argument. The pointer is drawn last, after its old row is cleared or the whole page
// repainted.
void apply(PointerMenu& menu, const MenuState& state, MenuMove move, int old_row) {
    menu.current = static_cast<int16_t>(state.current);
    menu.pointer_row = static_cast<int16_t>(state.pointer_row);
    menu.first_shown = static_cast<int16_t>(state.first_shown);
    if (move == MenuMove::none) return;
    if (move == MenuMove::redraw) redraw_shown_lines(menu);
    if (move == MenuMove::clear_old_row) put_at_row(menu, menu.clear_picture, old_row);
    put_at_row(menu, menu.pointer_picture, menu.pointer_row);
    update_dump(menu);
}

// Returns the window's own text, not a copy.
const char* line_text(const PointerMenu& menu) {
    return menu.window->lines[static_cast<std::size_t>(menu.current)].text;
}

}  // namespace

// Returns null for an unknown window or one without lines, so a menu always has a current line.
// The menu keeps pointers to the table and window, which must outlive it, and counts the lines
// once, so they must not change while it is in use.
std::unique_ptr<PointerMenu> pointer_menu_create(WindowTable& table, WindowHandle handle) {
    TextWindow* window = window_select(table, handle);
    if (!window || window->lines.empty()) return nullptr;
    auto menu = std::make_unique<PointerMenu>();
    menu->table = &table;
    menu->window = window;
    menu->handle = handle;
    menu->line_count = static_cast<int16_t>(window->lines.size());
    menu->row_height = table.cell_height;
    menu->pointer_x = static_cast<int16_t>(static_cast<float>(window->x1) + table.cell_width);
    // pointer_y reads the window and row_height, so both are set before the pictures are loaded.
    picture_load(menu->clear_picture, menu->pointer_x, pointer_y(*menu, 0), "clear.def");
    picture_load(menu->pointer_picture, menu->pointer_x, pointer_y(*menu, 0), "pointer.def");
    update_dump(*menu);
    return menu;
}

std::unique_ptr<PointerMenu> pointer_menu_create(const Window& window) {
    WindowTable* table = current_window_table();
    return table ? pointer_menu_create(*table, window.handle()) : nullptr;
}

// Returns the current line's text on Enter, or null on Escape where the flavor lets it cancel;
// otherwise Escape is searched for like a letter. The scroll bar is redrawn before each key is
// read, so it follows the last move.
const char* pointer_menu_run(PointerMenu& menu, WindowHandle scroll_bar_window,
                             const PointerMenuHelp& help) {
    const bool escape_cancels = flavor().pointer_menu_escape_cancels;
    for (;;) {
        const int rows = shown_rows(menu);
        if (scroll_bar_window != 0)
            scroll_bar(*menu.table, scroll_bar_window, menu.first_shown,
                       menu.first_shown + rows - 1, menu.line_count, menu.current);
        const pc::KeyCode key = read_key();
        if (key == pc::key_enter) return line_text(menu);
        if (key == pc::key_escape && escape_cancels) return nullptr;
        if (key == pc::key_f1) {
            if (help) help(line_text(menu));
            continue;
        }
        MenuState state = state_of(menu);
        // Taken before apply overwrites the row, so that the pointer can be cleared from where it
        // was.
        const int old_row = menu.pointer_row;
        MenuMove move;
        if (key == pc::key_up) {
            move = pointer_menu_up(state);
        } else if (key == pc::key_down) {
            move = pointer_menu_down(state, menu.line_count,
                                     [&menu](int row) { return row_fits(menu, row); });
        } else {
            move = pointer_menu_letter(
                state, key,
                [&menu](int index) {
                    const char* text = menu.window->lines[static_cast<std::size_t>(index)].text;
                    return text ? text[0] : '\0';
                },
                menu.line_count, rows);
        }
        apply(menu, state, move, old_row);
    }
}

const char* pointer_menu_run(PointerMenu& menu, const Window* scroll_bar_window,
                             const PointerMenuHelp& help) {
    // Handle 0 stands for no scroll bar.
    return pointer_menu_run(menu, scroll_bar_window ? scroll_bar_window->handle() : 0, help);
}

// Leaves the caller's pointer null, so a second call does nothing.
void pointer_menu_destroy(std::unique_ptr<PointerMenu>& menu) {
    if (!menu) return;
    picture_free(menu->pointer_picture);
    picture_free(menu->clear_picture);
    menu.reset();
}

}  // namespace zesta
