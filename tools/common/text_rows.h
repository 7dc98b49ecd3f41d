#pragma once
// Breaking a text into screen rows at blanks, as the text tools page what
// they show.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zesta {

// Breaks text into rows of at most width characters. While the rest is
// longer than width, it ends a row at the last blank at or before position
// width (counted from 0) and drops that blank; a stretch with no blank there
// is cut hard at width characters and goes on in the next row. A text of at
// most width characters, the empty text included, is one row.
std::vector<std::string> break_at_blanks(std::string_view text, std::size_t width);

}  // namespace zesta
