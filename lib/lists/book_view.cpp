// The Paragraph Draft as a book page, in draft order. A draft longer than
// the page scrolls up one row at a time until the highlighted sentence is
// on it, by moving the page's image rather than redrawing it.
#include <algorithm>
#include <string>

#include "lib/lists/list_frame.h"
#include "lib/lists/lists.h"
#include "lib/picture/image_ptr.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"

namespace zesta {
namespace {

constexpr int arrow_colour = 4;

std::string_view sentence_at(const LessonLists& lists, int place) {
    for (std::size_t i = 0; i < lists.notepad.size(); ++i)
        if (lists.draft_position[i] == place) return list_entry_text(lists.notepad[i]);
    return {};
}

struct BookPage {
    WindowTable& table;
    TextWindow& window;
    float width, height;  // of the window, in the viewport's terms
    // The arrows stand two cells short of the window's right edge. The
    // viewport starts a cell into the window and ends less than a cell short
    // of its edge, so measured from the viewport's left an arrow two cells
    // short of the width would be clipped to a sliver.
    float arrow_x() const { return width - 3 * table.cell_width; }
    float image_right() const { return width - table.cell_width; }
    float image_bottom() const { return height - table.cell_height / 2 - 2.0f; }

    void arrow(float y, ListArrow kind, int colour) const {
        list_arrow_at(table, static_cast<int>(arrow_x()), static_cast<int>(y), kind, colour);
    }
    void clear_from(float y) const {
        bgi::setfillstyle(bgi::SOLID_FILL, window.background);
        bgi::bar(0, static_cast<int>(y), static_cast<int>(image_right()),
                 static_cast<int>(image_bottom()));
    }
    // Moves rows 2 onwards up by one row; false when no image could be had.
    bool scroll_up(float last_row) const {
        arrow(last_row, ListArrow::down, window.background);
        ImagePtr image =
            image_capture(0, static_cast<int>(2 * table.cell_height),
                          static_cast<int>(image_right()), static_cast<int>(image_bottom()));
        if (!image) return false;
        clear_from(last_row);
        bgi::putimage(0, static_cast<int>(table.cell_height), image.get(), bgi::COPY_PUT);
        arrow(table.cell_height, ListArrow::up, arrow_colour);
        return true;
    }
};

}  // namespace

void book_view(WindowTable& table, const LessonLists& lists, WindowHandle handle, int highlight) {
    TextWindow* window = window_select(table, handle);
    if (!window || !window->on_screen()) return;
    KernelSettingsGuard settings;
    list_frame_draw(table, handle, "book.def");
    list_rows_viewport(table, *window, table.cell_width / 2 + 2.0f);
    window_select_font(table);
    list_title_draw(table, *window, 0);

    BookPage page{table, *window, static_cast<float>(window->x2 - window->x1),
                  static_cast<float>(window->y2 - window->y1)};
    const bool is_draft_window = handle == lists.draft_window;
    const int page_rows = window->rows - 1;
    const int count = lists.draft_count < list_slots ? lists.draft_count : list_slots;
    float y = table.cell_height;
    int on_page = 0, scrolled = 0, drawn_last = -1, page_first = 0;
    bool highlight_drawn = false;
    std::vector<std::pair<int, std::string>> rows;  // the page's sentences, for the dump
    for (int i = 0; i < count; ++i) {
        if (on_page >= page_rows && page_rows > 0) {
            const float last_row = y - table.cell_height;
            if (highlight_drawn) {
                page.arrow(last_row, ListArrow::down, arrow_colour);
                break;
            }
            if (page.scroll_up(last_row)) {
                ++scrolled;
                list_title_draw(table, *window, 0);
                y = last_row;
                if (!rows.empty()) rows.erase(rows.begin());
                ++page_first;
                --on_page;
            } else {
                // No memory for the image: a fresh page from this sentence.
                page.clear_from(table.cell_height);
                scrolled = page_first = i;
                y = table.cell_height;
                on_page = 0;
                rows.clear();
            }
        } else if (page_rows <= 0) {
            break;
        }
        const std::string_view text = sentence_at(lists, i + 1);
        const bool highlighted = i == highlight;
        if (highlighted && is_draft_window) list_bar(table, *window, y, 1, window->background ^ 8);
        bgi::moveto(0, static_cast<int>(y));
        bgi::setcolor(window->text_colour);
        window_draw_text(table, text);
        if (highlighted && !is_draft_window) {
            // The next sentence will go after this one.
            window_draw_text(table, "  ");
            list_arrow_here(table, ListArrow::down, arrow_colour);
        }
        highlight_drawn = highlight_drawn || highlighted;
        rows.emplace_back(i, std::string(text));
        drawn_last = i;
        y += table.cell_height;
        ++on_page;
    }
    ListDump dump;
    for (const auto& [place, text] : rows) dump.row(place, text);
    dump.store(*window, page_first, drawn_last, highlight);
    if (drawn_last >= 0)
        scroll_bar(table, lists.book_scroll_bar, scrolled, drawn_last, lists.draft_count,
                   highlight);
}

int book_lines_per_page(const TextWindow& book) { return std::max(book.rows - 1, 1); }

int book_lines_view(WindowTable& table, WindowHandle handle, const TextWindow& lines, int first,
                    WindowHandle scroll_bar_window) {
    TextWindow* window = window_select(table, handle);
    if (!window || !window->on_screen()) return 0;
    KernelSettingsGuard settings;
    const int total = static_cast<int>(lines.lines.size());
    const int page_rows = book_lines_per_page(*window);
    first = std::clamp(first, 0, std::max(total - page_rows, 0));
    list_frame_draw(table, handle, "book.def");
    list_rows_viewport(table, *window, table.cell_width / 2 + 2.0f);
    window_select_font(table);
    list_title_draw(table, *window, 0);

    const BookPage page{table, *window, static_cast<float>(window->x2 - window->x1),
                        static_cast<float>(window->y2 - window->y1)};
    const int last = std::min(first + page_rows, total) - 1;
    ListDump dump;
    float y = table.cell_height;
    for (int i = first; i <= last; ++i, y += table.cell_height) {
        const std::string_view text = lines.lines[static_cast<std::size_t>(i)].view();
        bgi::moveto(0, static_cast<int>(y));
        bgi::setcolor(window->text_colour);
        window_draw_text(table, text);
        std::string flags;
        if (i == first && first > 0) {
            page.arrow(y, ListArrow::up, arrow_colour);
            flags = "up";
        }
        if (i == last && last + 1 < total) {
            page.arrow(y, ListArrow::down, arrow_colour);
            flags += flags.empty() ? "down" : " down";
        }
        dump.row(i, text, flags);
    }
    dump.store(*window, first, last, first);
    if (total > 0) scroll_bar(table, scroll_bar_window, first, last, total, first);
    return first;
}

}  // namespace zesta
