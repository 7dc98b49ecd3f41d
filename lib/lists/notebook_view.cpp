// The pre-writing list as a ruled notebook page.
#include "lib/lists/list_frame.h"
#include "lib/lists/list_paging.h"
#include "lib/lists/lists.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"

namespace zesta {
namespace {

// Draws one page of the pre-writing entries and returns the screen row of the highlighted one. The
// page remembered in the window is kept while it holds the highlight; otherwise the paging
// functions choose a new start. The frame, rules and picture are laid down first in screen
// coordinates, then the viewport is set and the rows are drawn from top to bottom. At the end the
// page is stored in the window for the next call, and the dump and scroll bar are brought up to
// date.
constexpr int rule_colour = 9;
constexpr int dotted_rule_colour = 12;
constexpr int arrow_colour = 4;

std::array<bool, list_slots> filled_entries(const LessonLists& lists) {
    std::array<bool, list_slots> filled{};
    // An entry counts as filled when its first character is not the terminator.
    for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = lists.prewriting[i][0] != '\0';
    return filled;
}

std::string_view entry_text(const LessonLists& lists, int index) {
    // The page can run on to a highlight beyond the last slot; such a row gets an empty text
    // instead of a read outside the array.
    if (index < 0 || index >= list_slots) return {};
    return list_entry_text(lists.prewriting[static_cast<std::size_t>(index)]);
}

void draw_rules(const WindowTable& table, const TextWindow& window) {
    // Rule i lies at the top of row i + 2, so the solid first rule closes the title's row and the
    // dotted ones separate the entries.
    const float top = static_cast<float>(list_rows_top(table, window)) + 2 * table.cell_height;
    const int left = static_cast<int>(static_cast<float>(window.x1) + table.cell_width);
    const int right = static_cast<int>(static_cast<float>(window.x2) - table.cell_width);
    for (int i = 0; i < window.rows - 1; ++i) {
        const int y = static_cast<int>(top + static_cast<float>(i) * table.cell_height);
        bgi::setlinestyle(i == 0 ? bgi::SOLID_LINE : bgi::DOTTED_LINE, 0, bgi::NORM_WIDTH);
        bgi::setcolor(i == 0 ? rule_colour : dotted_rule_colour);
        bgi::line(left, y, right, y);
    }
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
}

}  // namespace

int notebook_view(WindowTable& table, const LessonLists& lists, WindowHandle handle, int highlight,
                  int mode) {
    TextWindow* window = window_select(table, handle);
    if (!window || !window->on_screen()) return 0;
    KernelSettingsGuard settings;
    const auto [h, no_bar] = list_highlight(highlight, mode);
    const int last = notebook_last(filled_entries(lists), h);
    const ShownRange remembered{window->first_shown_entry, window->last_shown_entry};

    if (remembered.holds(h) && no_bar) {
        // Moving inside the page without a bar changes nothing on it.
        scroll_bar(table, lists.list_scroll_bar, remembered.first, remembered.last, last + 1, h);
        // Rows 0 and 1 belong to the picture and title. With entries 5 to 12 remembered, entry 7
        // is on row 2 + 7 - 5 = 4.
        return list_row_y(table, *window, 2 + h - remembered.first);
    }
    // For example, with 12 rows and last 20 a new page starts at 11 for highlight 15, showing 11
    // to 20, but at 4 for highlight 4.
    const int start =
        remembered.holds(h) ? remembered.first : notebook_page_start(last, window->rows, h);

    // The picture goes on after the rules: the first rule runs under the
    // notebook's bottom edge.
    list_frame_draw(table, handle, {});
    draw_rules(table, *window);
    list_place_picture(table, handle, "notebook.def");
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
    // From here on x and y count from the viewport's corner, so x 0 is one cell inside the window.
    list_rows_viewport(table, *window, table.cell_width / 2);
    window_select_font(table);
    float y = table.cell_height;  // the title's row; the entries follow from row 2
    list_title_draw(table, *window, y);

    ListDump dump;
    const int page_rows = window->rows - 2;
    int drawn_last = start;
    int result_row = 2;
    const int background = window->background;
    for (int i = start, on_page = 0; i <= last && on_page < page_rows; ++i, ++on_page) {
        y += table.cell_height;
        const bool highlighted = i == h;
        if (highlighted) result_row = 2 + on_page;
        if (highlighted && !no_bar) list_bar(table, *window, y, 2, background ^ 8);
        int colour = window->text_colour;
        // The index is checked first because i may lie past the last slot when the highlight does.
        const bool used = i < list_slots && lists.prewriting_used[static_cast<std::size_t>(i)] != 0;
        if (used && !lists.prewriting_view_only) {
            window_shade_row(table, static_cast<int>(y));
            bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
            colour = highlighted && mode != 0 ? background : background ^ 8;
        }
        std::string_view text = entry_text(lists, i);
        bgi::moveto(0, static_cast<int>(y));
        std::string flags;
        if (on_page == 0 && i != 0) {
            list_arrow_here(table, ListArrow::up, arrow_colour);
            flags = "up";
        } else if (on_page == page_rows - 1 && !text.empty()) {
            list_arrow_here(table, ListArrow::down, arrow_colour);
            flags = "down";
        }
        if (used && !lists.prewriting_view_only) flags += flags.empty() ? "used" : " used";
        // Drawing an arrow resets the text colour, so the row's own colour has to be set after it.
        bgi::setcolor(colour);
        window_draw_text(table, text);
        dump.row(i, text, flags);
        drawn_last = i;
    }
    // The next call reads these two fields to decide whether its highlight is still on this page.
    window->first_shown_entry = static_cast<int16_t>(start);
    window->last_shown_entry = static_cast<int16_t>(drawn_last);
    dump.store(*window, start, drawn_last, h);
    // last is an index, so the total is one more: a last entry of 20 makes 21 units on the bar.
    scroll_bar(table, lists.list_scroll_bar, start, drawn_last, last + 1, h);
    return list_row_y(table, *window, result_row);
}

}  // namespace zesta
