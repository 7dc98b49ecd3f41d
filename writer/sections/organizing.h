#pragma once
// The Paragraph Draft's sections. "pick" and "pick all" move sentences from
// the Writing Notepad into the draft; "show paragraph" builds the
// organizing screen, whose pages ("edit paragraph", "clear paragraph")
// revise the draft with F5 Add, F6 Remove, F7 Move and F8 Edit and page
// through the script's instructions (F10 on, F9 back). The draft itself is
// writer/draft's order over the notepad; these screens only call it.
#include <initializer_list>
#include <string_view>

#include "writer/dispatch.h"

namespace zesta {

SectionEnd section_pick(Lesson& lesson, const CommandLine& command);
SectionEnd section_pick_all(Lesson& lesson, const CommandLine& command);
SectionEnd section_show_paragraph(Lesson& lesson, const CommandLine& command);
SectionEnd section_edit_paragraph(Lesson& lesson, const CommandLine& command);
SectionEnd section_clear_paragraph(Lesson& lesson, const CommandLine& command);

// The backward script step of the lesson: steps back line by line until the
// current line is one of `lines`, giving back the steps, theme lines and
// heading colours of the lines it passes (writer/sections/script_back.h);
// the lesson engine then runs the lines after it again. False when the
// script's first line stopped it.
bool lesson_step_back_to(Lesson& lesson, std::initializer_list<std::string_view> lines);
// One line of that step: false on the script's first line.
bool lesson_step_back_line(Lesson& lesson);
// Marks in the Sections list the heading that was marked when the lesson
// first stood on the current line: the nearest one above it.
void lesson_mark_heading_above(Lesson& lesson);

// The operations of the organizing pages (also the pieces the pick screen
// shares with them).
void draft_add(Lesson& lesson);
void draft_remove_sentence(Lesson& lesson);
void draft_move_sentence(Lesson& lesson);
void draft_edit_sentence(Lesson& lesson);
// Up and Down move the highlighted sentence among its neighbours until Enter.
void draft_placing_step(Lesson& lesson);
// Draws the draft in the Paragraph Notepad box at the highlight.
void draft_redraw(Lesson& lesson);

// The Writing Notepad edit screen (Add, and F4 of the pick screen): the
// student pages through the notepad's entries and edits them; `help` is
// the entry boxes' F1 text. With escape allowed Esc ends it too (the
// notepad cursor then stands on the empty entry after the last).
enum class NotepadEscape { refused, allowed };
void notepad_edit_screen(Lesson& lesson, std::string_view help, NotepadEscape escape);

}  // namespace zesta
