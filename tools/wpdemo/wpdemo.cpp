#include "tools/wpdemo/wpdemo.h"

#include <cstddef>

#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "tools/common/text_screen.h"
#include "tools/wpdemo/file_lines.h"
#include "tools/wpdemo/layout.h"

namespace zesta {
namespace {

const char* const sample_line =
    " Sample: C:\\DOS\\EDIT                     To disable this feature delete WP.CFG.";
const char* const continue_prompt = "                        Press SPACE to continue.";
const char* const exit_prompt = "                          Press SPACE to exit.";

void open_row_window(int left, int top, int bottom, int background) {
    pc::console_window(left, top, pc::console_columns, bottom);
    pc::console_text_background(background);
    pc::console_clear();
}

// The loader's trouble message is written as plain console output, which
// knows nothing of the window in use: give it the whole screen, starting on a
// fresh row below the cursor, so a one-row window does not scroll it away.
void free_screen_for_messages() {
    int column = pc::console_cursor_column(), row = pc::console_cursor_row();
    if (column > 0 && row + 1 < pc::console_rows) ++row;
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
    pc::console_goto(1, row + 1);
}

void show_explanation(const std::vector<std::string>& rows) {
    open_row_window(1, 1, static_cast<int>(rows.size()) + 1, text_red);
    for (const auto& row : rows) pc::console_write(" " + row + "\r\n");
    pc::console_write(sample_line);
}

void show_prompt_and_wait(const char* prompt) {
    open_row_window(1, prompt_row, prompt_row, text_red);
    pc::console_write(prompt);
    pc::bios_read_key();
}

// The console moves the cursor on as soon as a row's last column is written,
// and scrolls at the window's bottom: rows that fill their whole width are
// written in a window one row deeper, so a full last row scrolls nothing.
// The extra row is the one cleared and written next (the prompt row).
void open_writing_window(int left, int top, int bottom) {
    pc::console_window(left, top, pc::console_columns, bottom + 1);
}

void show_page(const std::vector<std::string>& rows, std::size_t first, int top, int height) {
    open_row_window(2, top, screen_last_page_row, text_blue);
    open_writing_window(2, top, screen_last_page_row);
    for (int r = 0; r < height && first + r < rows.size(); ++r) {
        pc::console_goto(1, r + 1);
        pc::console_write(rows[first + r]);
    }
}

void show_file(const std::string& path, std::size_t explanation_row_count) {
    int heading_row = static_cast<int>(explanation_row_count) + 2;
    open_row_window(1, heading_row, heading_row, text_cyan);
    open_writing_window(1, heading_row, heading_row);
    std::string heading = "                         Contents of \"" + path + "\"";
    if (heading.size() > pc::console_columns) heading.resize(pc::console_columns);
    pc::console_write(heading);

    free_screen_for_messages();
    auto rows = page_rows(file_lines_load(path));

    int height = page_height(explanation_row_count);
    for (std::size_t first = 0;; first += height) {
        show_page(rows, first, heading_row + 1, height);
        if (first + height >= rows.size()) break;
        show_prompt_and_wait(continue_prompt);
    }
}

}  // namespace

int wpdemo_run(const std::vector<std::string>& arguments) {
    text_screen_begin();
    pc::console_text_background(text_red);

    auto title = file_lines_load("title");
    auto title_line = [&](std::size_t index) {
        return index < title.size() ? title[index] : std::string();
    };
    auto rows = explanation_rows(title_line(1), title_line(2));
    show_explanation(rows);

    if (!arguments.empty()) show_file(arguments.front(), rows.size());

    show_prompt_and_wait(exit_prompt);
    return 0;
}

}  // namespace zesta
