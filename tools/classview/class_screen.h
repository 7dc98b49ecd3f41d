#pragma once
// The class list and the work view on the 80x25 text screen. The texts of
// the rows are pure functions; the drawing only places them.
#include <string>
#include <vector>

#include "tools/classview/class_list.h"

namespace zesta {

// The screen's rows: the title, the column names, the list, the summary
// (one or two rows, the last on summary_row) and the two rows of keys.
constexpr int title_row = 1, columns_row = 2, list_first_row = 3, summary_first_row = 22,
              summary_row = 23, order_keys_row = 24, keys_row = 25;
constexpr int list_rows_on_screen = summary_first_row - list_first_row;
// The bottom row is written up to column 79: writing its last column would
// scroll the screen. The row's colour still fills all 80.
constexpr std::size_t row_text_width = 79;

// What the title row names.
struct ClassViewTitle {
    std::string lesson;          // the lesson script's name, line 1 of "title"
    std::string data_directory;  // as DIRECTOR.CFG gives it ("" = the lesson folder)
};

std::string class_title_text(const ClassViewTitle& title, const std::string& filter);
std::string class_columns_text();
std::string class_row_text(const ClassRow& row);
// What the list shows when no row passes: why it is empty.
std::string class_empty_text(const ClassList& list);
// The keys, with the order and the drafts-only setting in force.
std::string class_order_keys_text(ClassOrder order, bool drafts_only);
std::string class_keys_text();

// Draws the whole list screen.
void class_screen_draw(const ClassList& list, const ClassViewTitle& title, bool drafts_only);
// The class code field on the keys row, with its text so far.
void class_screen_draw_filter_field(const std::string& text);

// The work view: a title row, rows 2 to 24 of rows from first on, the keys.
constexpr int work_first_row = 2, work_page_rows = keys_row - work_first_row;
void work_screen_draw(const ClassRow& row, const std::vector<std::string>& rows, int first);

}  // namespace zesta
