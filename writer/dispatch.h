#pragma once
// The dispatch table: one section function per keyword of the lesson
// script (a heading included), looked up by the keyword a command line
// names. A section consumes the lines it reads (it leaves the script on the
// last of them) and says whether the lesson goes on.
//
// A keyword whose section is not built yet points at section_stand_in,
// which ends the lesson as "end" does. To build one, write the function in
// a file of its own under writer/sections/ and put it in its entry.
#include "lib/lesson/lesson_lines.h"
#include "writer/lesson_state.h"

namespace zesta {

enum class SectionEnd { go_on, lesson_ends };

using Section = SectionEnd (*)(Lesson& lesson, const CommandLine& command);

// The section of a keyword; never null.
Section section_for(Keyword keyword);

// Ends the lesson as "end" does.
SectionEnd section_stand_in(Lesson& lesson, const CommandLine& command);

}  // namespace zesta
