#pragma once
// The sections that belong to no phase of the lesson: the lesson's title
// and Sections list, the sample paragraph (for the theme editor only), the
// writing loop's marks, "end" and the section headings.
#include "writer/dispatch.h"

namespace zesta {

SectionEnd section_title(Lesson& lesson, const CommandLine& command);
SectionEnd section_sections(Lesson& lesson, const CommandLine& command);
SectionEnd section_sample_paragraph(Lesson& lesson, const CommandLine& command);
// "next response after choice" and "loop": no effect ("loop" is a mark).
SectionEnd section_nothing(Lesson& lesson, const CommandLine& command);
SectionEnd section_goto_loop(Lesson& lesson, const CommandLine& command);
SectionEnd section_end(Lesson& lesson, const CommandLine& command);
SectionEnd section_heading(Lesson& lesson, const CommandLine& command);

// Where "goto loop" jumps back to: the "//loop" line before the script's
// current line, when a "select write" line stands between the two (a loop
// without one would run again and again without reading a key). Null when
// the lesson goes on after the current line.
const char* loop_start_before(TextFile& script);

}  // namespace zesta
