/*
 * Draws the class list and the view of one student's work on the text console, row by row. The
 * text functions only build strings, with row_of laying out headings and students alike; the draw
 * functions place them through draw_row, which sets window and colour for each row. As draw_row
 * leaves a window of one or two rows behind, each screen function ends by opening the whole screen
 * again. Nothing is remembered between calls: scroll position, highlight and page come from the
 * caller.
 */
#include "tools/classview/class_screen.h"

#include <cstdint>
#include <cstdio>

#include "platform/console/console.h"

namespace zesta {
namespace {

// Text attributes hold the background in the high four bits and the foreground in the low: 0x1E is
// yellow (14) on blue (1).
constexpr uint8_t white_on_red = 0x4F, yellow_on_blue = 0x1E, white_on_blue = 0x1F,
                  black_on_light_grey = 0x70, black_on_cyan = 0x30;

// Column widths of the list: name, class, last worked, where, and the three
// counts; with the blanks between them they fill the 80 columns.
constexpr int name_width = 20, class_width = 6, worked_width = 11, where_width = 23;

// Only cuts; a short text is padded by the format in row_of.
std::string fitted(std::string text, std::size_t width) {
    if (text.size() > width) text.resize(width);
    return text;
}

std::string row_of(const std::string& name, const std::string& code, const std::string& worked,
                   const std::string& where, const std::string& ideas,
                   const std::string& sentences, const std::string& draft) {
    char text[128];
    // The widths add up to 20 + 6 + 11 + 23 + 5 + 4 + 5 = 74, and six blanks between them make 80.
    // The format pads but does not cut, so a text too long for its column is cut first, or it
    // would push the later columns to the right.
    std::snprintf(text, sizeof text, "%-*s %-*s %-*s %-*s %5s %4s %5s", name_width,
                  fitted(name, name_width).c_str(), class_width, fitted(code, class_width).c_str(),
                  worked_width, fitted(worked, worked_width).c_str(), where_width,
                  fitted(where, where_width).c_str(), ideas.c_str(), sentences.c_str(),
                  draft.c_str());
    std::string row = text;
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// The console moves the cursor on as soon as a row's last column is
// written, and scrolls at the window's bottom: a row that fills all 80
// columns is written in a window one row deeper (the next row is drawn
// after it), and the bottom row keeps its last column free.
void draw_row(int row, const std::string& text, uint8_t attribute) {
    // The row is cleared in a window of its own before the text is written, so the colour reaches
    // the right edge behind a short text and nothing of an older, longer one stays.
    pc::console_window(1, row, pc::console_columns, row);
    pc::console_text_attribute(attribute);
    pc::console_clear();
    if (row < pc::console_rows) {
        pc::console_window(1, row, pc::console_columns, row + 1);
        pc::console_write(fitted(text, pc::console_columns));
    } else {
        pc::console_write(fitted(text, row_text_width));
    }
}

}  // namespace

std::string class_title_text(const ClassViewTitle& title, const std::string& filter) {
    std::string text = " Class view   Lesson " + title.lesson + "   Students in " +
                       (title.data_directory.empty() ? std::string("the lesson folder")
                                                     : title.data_directory);
    if (!filter.empty()) text += "   Class " + filter;
    return text;
}

std::string class_columns_text() {
    return row_of("Name", "Class", "Last worked", "Where", "Ideas", "Sent", "Draft");
}

std::string class_row_text(const ClassRow& row) {
    // Without a usable work file the counts would be the zeros of an empty summary, so they stay
    // blank; a free record has no work file read for it even when its phase is finished.
    if (!phase_has_work(row.phase) || row.record_free)
        return row_of(row.name, row.class_code, row.last_worked, where_text(row), "", "", "");
    return row_of(row.name, row.class_code, row.last_worked, where_text(row),
                  std::to_string(row.work.ideas), std::to_string(row.work.sentences),
                  std::to_string(row.work.draft));
}

std::string class_empty_text(const ClassList& list) {
    // The missing index comes first, because it explains an empty list whatever the filter is.
    if (list.index.index_missing) return "No student has signed in yet: there is no student index.";
    if (!list.filter.empty()) return "No student of class " + list.filter + " has signed in.";
    return "No student has signed in yet.";
}

std::string class_order_keys_text(ClassOrder order, bool drafts_only) {
    return " Enter Work  a-z Find  / Class  S Order: " + std::string(class_order_text(order)) +
           "  O Drafts only: " + (drafts_only ? "on" : "off");
}

std::string class_keys_text() {
    return " P Print  Ctrl-P Print the list  T Text  A All  R Refresh  Esc Quit";
}

void class_screen_draw(const ClassList& list, const ClassViewTitle& title, bool drafts_only) {
    draw_row(title_row, class_title_text(title, list.filter), white_on_red);
    draw_row(columns_row, class_columns_text(), yellow_on_blue);
    const std::vector<const ClassRow*> rows = class_list_rows(list);
    for (int r = 0; r < list_rows_on_screen; ++r) {
        const int at = list.top + r;
        std::string text;
        if (at < static_cast<int>(rows.size())) text = class_row_text(*rows[static_cast<std::size_t>(at)]);
        else if (rows.empty() && r == 0) text = class_empty_text(list);
        // The message of an empty list stands on the first row, where the highlight may be too; it
        // gets no bar, as there is no student to choose.
        const bool highlighted = at == list.highlight && !rows.empty();
        draw_row(list_first_row + r, text, highlighted ? black_on_light_grey : white_on_blue);
    }
    // The summary stands on the rows above the keys, bottom row last.
    const std::vector<std::string> summary =
        class_summary_lines(class_list_summary(list), pc::console_columns - 1);
    for (int r = summary_first_row; r <= summary_row; ++r) {
        // Counts back from the last line: with one line and two rows, the bottom row gets 1 - 0 -
        // 1 = 0 and the row above -1, which is drawn empty.
        const int line = static_cast<int>(summary.size()) - (summary_row - r) - 1;
        draw_row(r, line >= 0 ? " " + summary[static_cast<std::size_t>(line)] : std::string(),
                 black_on_cyan);
    }
    draw_row(order_keys_row, class_order_keys_text(list.order, drafts_only), white_on_red);
    draw_row(keys_row, class_keys_text(), white_on_red);
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
}

// Overwrites the keys row alone; the list's own keys come back with the next class_screen_draw.
void class_screen_draw_filter_field(const std::string& text) {
    draw_row(keys_row, " Class code: " + text + "_   Enter Show this class   Esc Every class",
             white_on_red);
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
}

void work_screen_draw(const ClassRow& row, const std::vector<std::string>& rows, int first) {
    std::string title = " " + row.name;
    if (!row.class_code.empty()) title += "   Class " + row.class_code;
    title += "   Signed in " + row.signed_in + "   " + where_text(row);
    draw_row(title_row, title, white_on_red);
    // Rows past the end of the work are drawn empty, so a short last page leaves nothing of the
    // page before it.
    for (int r = 0; r < work_page_rows; ++r) {
        const std::size_t at = static_cast<std::size_t>(first + r);
        draw_row(work_first_row + r, at < rows.size() ? " " + rows[at] : std::string(), white_on_blue);
    }
    // Rounds up, and shows one page even for no rows. If a page held 20 rows, 41 rows would give
    // (41 + 19) / 20 = 3 pages, and first = 20 would be page 2; the number fits the view when
    // first is a multiple of the page size.
    const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + work_page_rows - 1) / work_page_rows);
    const int page = first / work_page_rows + 1;
    draw_row(keys_row,
             " Space/PgDn Next page  PgUp Previous page  Esc Back to the list  Page " +
                 std::to_string(page) + " of " + std::to_string(pages),
             white_on_red);
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
}

}  // namespace zesta
