#pragma once
// The writing sections: the theme's teaching texts ("theme"), the practice
// sentence ("complete"), the topic and concluding sentences, and the loop
// that writes one sentence about each idea the student picks from the
// pre-writing list ("pick inst", "select write", "write", the closing
// steps of "goto loop"). Every sentence goes into the Writing Notepad; the
// topic and concluding sentences also take the next place in the draft.
#include "writer/dispatch.h"

namespace zesta {

SectionEnd section_theme(Lesson& lesson, const CommandLine& command);
SectionEnd section_complete(Lesson& lesson, const CommandLine& command);
// "write topic" and "write conclusion".
SectionEnd section_write_placed(Lesson& lesson, const CommandLine& command);
SectionEnd section_pick_inst(Lesson& lesson, const CommandLine& command);
SectionEnd section_select_write(Lesson& lesson, const CommandLine& command);
SectionEnd section_write(Lesson& lesson, const CommandLine& command);

// The key loop of "select write", in the list window `list`: 0 when the
// student has chosen an idea (then `selected item` is set), 1 when writing
// is to end (F10, every idea used, or during a replay the saved number of
// selections reached).
int select_item(Lesson& lesson, WindowHandle list);

// The closing steps of the writing loop, run by "goto loop" once
// `writing ended` is set.
void writing_loop_close(Lesson& lesson);

// The notepad's entries in use never pass this: entries 20 and 21 are
// spare, and a work file with more is refused.
constexpr int notepad_limit = 20;
// A body sentence that brings the notepad to this many entries ends the loop.
constexpr int notepad_loop_limit = 19;

}  // namespace zesta
