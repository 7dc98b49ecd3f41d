#pragma once
// Word wrap of a window's lines, apart from any drawing. The wrap looks for
// the narrowest width that keeps the number of lines a given width gives, so
// that a message becomes an evenly filled block instead of long lines with
// a short last one.
#include <vector>

#include "lib/window/window.h"

namespace zesta {

// Where a line that is longer than width breaks: the piece keeps `length`
// characters (blanks before the break dropped) and the rest starts at
// `next`. A word longer than the width is cut at width - 1 characters.
struct WrapBreak {
    int length;
    int next;
    bool cuts_a_word;
};
WrapBreak wrap_find_break(std::string_view rest, int width);

struct WrapCount {
    int lines;
    bool cuts_a_word;  // some word had to be cut to keep within the width
};
// The lines the lines give when wrapped to width (width >= 1).
WrapCount wrap_count(const std::vector<TextLine>& lines, int width);
int wrap_count_lines(const std::vector<TextLine>& lines, int width);

// The narrowest width, starting from start_width and going down, that still
// gives as many lines as start_width does; 0 when start_width is below 1.
// A width that would cut a word counts as giving another number of lines,
// so only a word longer than start_width is ever cut.
int wrap_narrowest_width(const std::vector<TextLine>& lines, int start_width);

// Breaks every line longer than width (writing NULs over the blanks at each
// break); returns the number of lines added.
int wrap_break_lines(std::vector<TextLine>& lines, int width);

}  // namespace zesta
