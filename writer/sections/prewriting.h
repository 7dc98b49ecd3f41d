#pragma once
// The pre-writing sections: "pre box title" puts up the pre-writing list as
// a notebook page, "pre" asks the theme's prompts into it and then lets the
// student add and change ideas freely until F10, with at least the required
// number of entries. The list editor is also what F3 opens later.
#include "writer/dispatch.h"

namespace zesta {

SectionEnd section_pre_box_title(Lesson& lesson, const CommandLine& command);
SectionEnd section_pre(Lesson& lesson, const CommandLine& command);

// Where the list editor's entry boxes go: in place below the list, or
// popped up over the screen when the list was opened with F3.
enum class ListPlace { in_place, popped_up };

// The list editor in the window box (the pre-writing box, or the F3 box
// standing in for it): from `current entry` it edits one entry a step
// (before the writing loop has ended) or only moves the highlight
// (afterwards), until F10 or a full list, and leaves `current entry` where
// it stopped. Every step is counted.
void prewriting_list_loop(Lesson& lesson, ListPlace place, WindowHandle box);

}  // namespace zesta
