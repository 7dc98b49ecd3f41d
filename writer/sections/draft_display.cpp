/*
 * Shows the draft in a titled box and returns the key that ended the display. The text is first
 * wrapped in a window that is not yet on screen, and its row count decides the path: a draft that
 * fits is popped up in that same window, a longer one is cut into pages. Each page is a separate
 * window built from the wrapped lines, so the first window must stay open until paging ends. Both
 * paths share one key wait and keep above the key prompt.
 */
#include "writer/sections/draft_display.h"

#include <algorithm>
#include <memory>
#include <string>

#include "lib/keyprompt/keyprompt.h"
#include "lib/lists/list_frame.h"
#include "lib/screen/screen.h"
#include "lib/window/placement.h"
#include "lib/window/window_draw.h"
#include "platform/speaker/speaker.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"

namespace zesta {
namespace {

constexpr const char* title = "Paragraph Draft";
constexpr int title_rows = 2;  // the title and its double underline
constexpr int ticks_per_row = 25;
constexpr int arrow_colour = 4;
constexpr int full_width = -1;  // over the screen's width, justified, never a strip
constexpr int background = 15, text_colour = 0;

// The last cell row a box may take: the one above the key prompt, so that
// the prompt hides none of the draft.
int last_box_row(const Lesson& lesson) {
    return cell_row_at(lesson.table, help_prompt_top(lesson)) - 1;
}

pc::KeyCode wait_for_key(Lesson& lesson, int rows, bool help_on_f1) {
    // F1 leads round the loop only where help is allowed; the prompt then starts again with its
    // full pause. Elsewhere F1 is returned like any other key.
    for (;;) {
        const pc::KeyCode key =
            key_prompt_wait(lesson.screen, help_prompt_top(lesson), rows * ticks_per_row);
        if (key != pc::key_f1 || !help_on_f1) return key;
        lesson_show_help(lesson);
    }
}

// Lines first to first + count - 1 of the wrapped draft as a box of their
// own at top_row, with arrows at the right end of the title row when pages
// lie before or after it.
WindowHandle pop_up_page(Lesson& lesson, const TextWindow& wrapped, int first, int count,
                         int top_row) {
    WindowTable& table = lesson.table;
    const WindowHandle page = window_open(table);
    if (page == 0) return 0;
    // The list is laid out as the lines one after another, each closed by a NUL, with a newline
    // after the last: two lines "ab" and "c" become ab, NUL, c, NUL, newline.
    std::string list;
    for (int i = first; i < first + count; ++i) {
        list += wrapped.lines[static_cast<std::size_t>(i)].view();
        list += '\0';
    }
    list += '\n';
    auto text = std::make_unique<char[]>(list.size());
    std::copy(list.begin(), list.end(), text.get());
    window_set_title(table, page, title);
    window_add_text_list(table, page, text.get());
    // The window holds pointers into this buffer, so it takes ownership and the text lives as long
    // as the page. Moving the unique_ptr leaves the characters where they are, so the pointer
    // given above stays good.
    window_own_text(table, page, std::move(text));
    // A page that would not pop up gets no arrows, but its handle is still returned because the
    // caller has to close it.
    if (window_pop_up(table, page, full_width, pop_up_place_at_row(table, top_row), background,
                      text_colour, 0) == 0)
        return page;
    const TextWindow& box = *table.window(page);
    const int y = static_cast<int>(static_cast<float>(box.y1) + table.cell_height / 2 -
                                   static_cast<float>(lesson.screen.text_offset));
    const auto arrow_x = [&](int cells_from_right) {
        return static_cast<int>(static_cast<float>(box.x2) - cells_from_right * table.cell_width);
    };
    // Each arrow has a cell of its own, the up arrow five cells from the right edge and the down
    // arrow four, so a middle page can show both.
    if (first > 0) list_arrow_at(table, arrow_x(5), y, ListArrow::up, arrow_colour);
    if (first + count < static_cast<int>(wrapped.lines.size()))
        list_arrow_at(table, arrow_x(4), y, ListArrow::down, arrow_colour);
    return page;
}

// The draft a page at a time from top_row down to the last usable row.
pc::KeyCode show_pages(Lesson& lesson, const TextWindow& wrapped, int top_row, bool help_on_f1) {
    const int total = static_cast<int>(wrapped.lines.size());
    // The title rows come off the space, and at least one line is shown however little room is
    // left. With last row 25 and top row 1 a page holds 22 lines, so 50 lines make pages of 22, 22
    // and 6.
    const int per_page = std::max(last_box_row(lesson) - top_row - title_rows, 1);
    int first = 0;
    for (;;) {
        const int count = std::min(per_page, total - first);
        const WindowHandle page = pop_up_page(lesson, wrapped, first, count, top_row);
        if (page == 0) return 0;
        const pc::KeyCode key = wait_for_key(lesson, count + title_rows, help_on_f1);
        lesson_close_from(lesson, page);
        const bool forward = key == pc::key_down || key == pc::key_page_down;
        const bool back = key == pc::key_up || key == pc::key_page_up;
        // Only the arrow and page keys stay in the loop; any other key, or the prompt's own
        // result, goes back to the caller.
        if (!forward && !back) return key;
        if (forward && first + per_page < total) {
            first += per_page;
        } else if (back && first > 0) {
            first = std::max(first - per_page, 0);
        } else {
            // Paging past either end beeps, and the same page is then drawn again, since it was
            // closed before the key was looked at.
            pc::speaker_beep(550, 50);
        }
    }
}

}  // namespace

DraftDisplayed draft_display(Lesson& lesson, char* text, DraftDisplayPlace place) {
    WindowTable& table = lesson.table;
    const WindowHandle box = window_open(table);
    if (box == 0) return {};
    window_set_title(table, box, title);
    window_add_text(table, box, text);
    TextWindow& wrapped = *table.window(box);
    DraftDisplayed shown;
    shown.rows = window_wrap(wrapped, table.columns - 1);

    const bool centred = place.top_row < 0;
    // A centred draft taller than the screen gets a negative top row and so fails the fit test: 40
    // rows on a 30-row screen give -5. It is then paged from row 1.
    const int top_row = centred ? (table.rows - shown.rows) / 2 : place.top_row;
    const bool fits = top_row >= 1 && top_row + shown.rows <= last_box_row(lesson);
    if (fits) {
        const int rows = centred ? window_pop_up(table, box, 1, 4, background, text_colour, 0)
                                 : window_pop_up(table, box, full_width,
                                                 pop_up_place_at_row(table, top_row), background,
                                                 text_colour, 0);
        if (rows == 0) {
            // Zero rows tell the caller that nothing was shown; no key is waited for.
            shown.rows = 0;
        } else {
            shown.key = wait_for_key(lesson, rows, place.help_on_f1);
        }
    } else if (!wrapped.lines.empty()) {
        shown.key = show_pages(lesson, wrapped, centred ? 1 : place.top_row, place.help_on_f1);
    }
    // Reached on both paths, after the last use of the wrapped lines.
    lesson_close_from(lesson, box);
    return shown;
}

}  // namespace zesta
