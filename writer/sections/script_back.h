#pragma once
// Stepping the lesson script backwards, as the organizing pages' Page Back
// does (and the output screen's F9 after it): the lesson engine then runs
// the lines after the one reached again, so each line stepped over undoes
// what taking it had done to the counters the engine keeps, and a replay or
// a later resume counts those lines exactly as the first visit did.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "lib/text/text_file.h"

namespace zesta {

// The state a backward step touches; the references point into the lesson's
// state.
struct ScriptRewind {
    TextFile& script;
    TextFile* theme;  // none before a theme is chosen
    int16_t& line_count;
    int16_t& highlight_colour;
};

// The colour of the heading before: 4, 5, 6 cycle backwards (4 goes to 6).
int16_t highlight_colour_before(int16_t colour);

// Leaves the current line for the one before it: the line left is no
// longer counted, the theme lines it read are given back ("?//theme" one,
// "//theme" two, "//complete" three) and a section heading takes back the
// colour it raised. False, nothing changed, on the script's first line.
bool script_step_back_line(ScriptRewind& rewind);

// Steps back line by line until the current line is one of `lines` (whole
// lines, such as "//edit paragraph"); true when one was reached, false when
// the script's first line stopped it.
bool script_step_back_to(ScriptRewind& rewind, std::initializer_list<std::string_view> lines);

// The text of the nearest section heading at or above the current line
// (the text after "//"), or none: the heading whose mark the Sections list
// showed when the lesson first stood here.
const char* script_heading_above(TextFile& script);

}  // namespace zesta
