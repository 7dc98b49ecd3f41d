#pragma once
// The editor's line cursors: the current lines of the lesson script,
// "theme.des", the old theme and the sample theme. A file that is not there
// (no old theme, no sample) is passed as null: its steps do nothing and its
// line reads empty. A cursor past the end of its file reads as an empty
// line and stays there, so a short file walks to the end with empty fields.
#include <string_view>

#include "lib/text/text_file.h"

namespace zqte {

using zesta::TextFile;

// The current line; "" without a file or past its end.
std::string_view line_at(const TextFile* file);
inline std::string_view line_at(const TextFile& file) { return line_at(&file); }
// A help line's text: the line from its second character ("" for an empty line).
std::string_view help_text_of(std::string_view line);
bool line_is(const TextFile* file, std::string_view text);

void step(TextFile* file, int lines);
inline void step(TextFile& file, int lines) { step(&file, lines); }
void step_back(TextFile* file, int lines);
inline void step_back(TextFile& file, int lines) { step_back(&file, lines); }
// Steps until the current line is empty (or the file has run out).
void step_to_empty_line(TextFile* file);
// Steps until the current line is text; false when the file ran out first.
bool step_to_line(TextFile* file, std::string_view text);

// The current line and the one after it, the cursor left where it was: an
// instruction's title and description.
struct LinePair {
    std::string_view first, second;
};
LinePair line_pair_at(TextFile& file);

}  // namespace zqte
