// The lesson's kept window handles. Handles are positions in the window
// stack: after a close from h the next window opened gets h again. So a
// close forgets every kept handle at or above h, and a forgotten handle (0)
// is never acted on, else a later close through an old handle would take
// whatever window reuses its number.
#include <array>

#include "writer/engine.h"

namespace zesta {
namespace {

// Every handle the lesson keeps, wherever it is kept.
template <typename Visit>
void for_each_kept_handle(Lesson& lesson, Visit visit) {
    LessonWindows& w = lesson.state.windows;
    for (WindowHandle* handle :
         {&w.f1_label, &w.save_exit_label, &w.sections_list, &w.title, &w.message, &w.help,
          &w.instruction, &w.topic_label, &w.topic_box, &w.prewriting_label, &w.prewriting_frame,
          &w.prewriting_box, &w.f3_box, &w.writing_label, &w.wait, &w.pick_instruction,
          &w.writing_notepad, &w.pick_notepad, &w.paragraph_notepad, &w.organizing_first,
          &w.add_label, &w.remove_label, &w.move_label, &w.edit_label, &w.page_back_label,
          &w.next_page_label, &w.end_section_label})
        visit(*handle);
    LessonLists& lists = lesson.state.lists;
    visit(lists.list_scroll_bar);
    visit(lists.book_scroll_bar);
    visit(lists.draft_window);
    visit(lesson.state.editor.topic_window);
    visit(lesson.state.editor.prewriting_window);
    for (WindowHandle& handle : lesson.table.frameless) visit(handle);
}

}  // namespace

void lesson_close_from(Lesson& lesson, WindowHandle handle) {
    if (handle <= 0) return;
    window_close_from(lesson.table, handle);
    for_each_kept_handle(lesson, [handle](auto& kept) {
        if (kept >= handle) kept = 0;
    });
}

void lesson_erase(Lesson& lesson, WindowHandle handle) {
    if (handle > 0 && lesson.table.window(handle) != nullptr) window_erase(lesson.table, handle);
}

}  // namespace zesta
