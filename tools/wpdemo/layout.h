#pragma once
// The pure text layout of wpdemo: the filled explanation, the breaking of a
// text into rows at blanks, and the paging of the shown file. Nothing here
// touches the screen, so the rules can be checked as tables.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/text_rows.h"

namespace zesta {

// Widths of the two kinds of rows: explanation rows carry one leading blank,
// so they hold 78 characters; page rows stand in columns 2 to 80.
constexpr std::size_t explanation_width = 78;
constexpr std::size_t page_width = 79;

// Screen rows used around the explanation: the sample line follows its rows,
// then the contents heading, the page, and row 25 for the key prompt.
constexpr int screen_last_page_row = 24;
constexpr int prompt_row = 25;
// At most this many explanation rows, so that heading and page keep at least
// one row each whatever the title file holds.
constexpr std::size_t explanation_max_rows = 21;

// The explanation with the product's two names (lines 2 and 3 of "title").
std::string explanation_fill(std::string_view product_first, std::string_view product_second);

// The explanation rows, at most explanation_max_rows of them.
std::vector<std::string> explanation_rows(std::string_view product_first,
                                          std::string_view product_second);

// The text of a loaded line as it is shown: up to its end, or up to a line
// feed, so that a file with bare LF line ends shows one line a row too.
std::string_view shown_line(const char* line);

// All rows of the shown file, each line broken at page_width.
std::vector<std::string> page_rows(const std::vector<std::string>& lines);

// Rows that one page holds below an explanation of explanation_row_count
// rows (the page starts on row explanation_row_count + 3).
int page_height(std::size_t explanation_row_count);

}  // namespace zesta
