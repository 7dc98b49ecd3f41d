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

std::vector<std::string> break_at_blanks(std::string_view text, std::size_t width) {
    std::vector<std::string> rows;
    while (text.size() > width) {
        std::size_t blank = text.find_last_of(' ', width);
        if (blank == std::string_view::npos) {
            rows.emplace_back(text.substr(0, width));
            text.remove_prefix(width);
        } else {
            rows.emplace_back(text.substr(0, blank));
            text.remove_prefix(blank + 1);
        }
    }
    rows.emplace_back(text);
    return rows;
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

int page_height(std::size_t explanation_row_count) {
    return screen_last_page_row - static_cast<int>(explanation_row_count + 3) + 1;
}

}  // namespace zesta
