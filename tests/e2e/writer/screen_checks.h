#pragma once
// What the screen tests read off a snapshot: window rectangles and list
// pages from the dump, and rows of text from the picture.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/support/picture.h"

namespace e2e {

struct WindowRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool found = false;
    bool operator==(const WindowRect& other) const = default;
};

// The rectangle of the last window in the dump whose header has this text
// after its rectangle (" bg=7 fg=0"), or whose first line begins with
// `line` (a text line without its quotes, or a `title "..."` line).
WindowRect dump_window(const std::string& dump, const std::string& header_tail);
WindowRect dump_window_with_line(const std::string& dump, const std::string& line);
WindowRect dump_window_with_title(const std::string& dump, const std::string& title);
// The entries a list window titled `title` lists on its page ("row N" lines).
std::vector<int> dump_list_rows(const std::string& dump, const std::string& title);

// Pixel rows between y_from and y_to (inclusive) that hold text in colour:
// some pixels of it between x_from and x_to, but not a whole line's worth
// (rules and frames are lines across the box).
std::set<int> text_rows(const Picture& picture, uint32_t colour, int x_from, int x_to, int y_from,
                        int y_to);
// The runs of nearby rows: a list's entries, one band a row of text.
std::vector<std::set<int>> row_bands(const std::set<int>& rows);

}  // namespace e2e
