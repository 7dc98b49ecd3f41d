/*
 * Turns the product names and the lines of the shown file into screen rows, both through
 * break_at_blanks, and works out how many rows a page may take.
 */
#include "tools/wpdemo/layout.h"

#include <cstring>

namespace zesta {

std::string explanation_fill(std::string_view product_first, std::string_view product_second) {
    std::string text = "This program is provided to demonstrate calling a word processor from ";
    text += product_first;
    text += ' ';
    text += product_second;
    text +=
        ".  Edit the contents of WP.CFG to contain the full path name of your word "
        "processor.";
    return text;
}

std::vector<std::string> explanation_rows(std::string_view product_first,
                                          std::string_view product_second) {
    auto rows = break_at_blanks(explanation_fill(product_first, product_second), explanation_width);
    if (rows.size() > explanation_max_rows) rows.resize(explanation_max_rows);
    return rows;
}

std::string_view shown_line(const char* line) {
    if (!line) return {};
    std::string_view text(line, std::strlen(line));
    // Without a line end find_first_of gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

std::vector<std::string> page_rows(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (const auto& line : lines) {
        auto broken = break_at_blanks(line, page_width);
        rows.insert(rows.end(), broken.begin(), broken.end());
    }
    return rows;
}

// Both end rows count, hence the + 1: 3 explanation rows start the page on row 6, giving 24 - 6 +
// 1 = 19 rows; the maximum of 21 leaves 1.
int page_height(std::size_t explanation_row_count) {
    return screen_last_page_row - static_cast<int>(explanation_row_count + 3) + 1;
}

}  // namespace zesta
