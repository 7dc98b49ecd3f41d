/*
 * Handles the script commands that frame a lesson, with the script position and the lesson state
 * shared by all the handlers. A handler that needs more lines reads them from the script itself,
 * so the script stands after them when it returns. The title window is opened by whichever of the
 * title and Sections handlers runs second, so it always follows the list. The writing loop works
 * by moving the script position back and letting the lesson go on from there. Only the end handler
 * stops the lesson; the others return go_on.
 */
#include "writer/sections/frame.h"

#include <cstring>

#include "lib/lesson/theme_reading.h"
#include "lib/window/window_draw.h"
#include "writer/engine.h"
#include "writer/progress/progress.h"
#include "writer/sections/section_windows.h"
#include "writer/sections/writing.h"

namespace zesta {
namespace {

constexpr const char* save_exit_label_text = " Shift-F10 Save & Exit ";

// Calls take(line) for each script line after the current one up to the
// first empty line, which is consumed too. A script that runs out first
// ends the block.
template <typename Take>
void read_block(TextFile& script, Take take) {
    for (const char* line = script_next_line(script); line != nullptr && *line != '\0';
         line = script_next_line(script))
        take(line);
}

void show_title_window(Lesson& lesson) {
    lesson.state.windows.title = show_text_window(lesson, lesson.state.lesson_title, {1, 5, 1, 15});
}

bool is_line(const char* line, const char* text) { return std::strcmp(line, text) == 0; }

}  // namespace

SectionEnd section_title(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    read_block(state.script, [&](const char* line) {
        // Each line replaces the one before, so a block of two lines leaves the second as the
        // title. An empty block leaves has_lesson_title as it was.
        state.lesson_title = line;
        state.has_lesson_title = true;
    });
    // Without a list window yet the title is only kept, and section_sections shows it later.
    if (state.windows.sections_list != 0) show_title_window(lesson);
    return SectionEnd::go_on;
}

SectionEnd section_sections(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    if (!state.saving_disabled)
        state.windows.save_exit_label =
            show_text_window(lesson, save_exit_label_text, {2, 5, 1, 14});
    const WindowHandle list = window_open(table);
    state.windows.sections_list = list;
    read_block(state.script, [&](const char* line) {
        // Without a window the lines are still read and counted, so the script ends up behind the
        // block either way.
        if (list != 0) window_add_text_copy(table, list, line);
        ++state.section_count;
    });
    if (list == 0) return SectionEnd::go_on;
    window_set_title(table, list, "Sections");
    window_show(table, list, 7, 5, 1, 15, 0);
    if (state.has_lesson_title) show_title_window(lesson);
    return SectionEnd::go_on;
}

SectionEnd section_sample_paragraph(Lesson& lesson, const CommandLine&) {
    // Passes over exactly one line, not a block up to an empty line.
    script_next_line(lesson.state.script);
    return SectionEnd::go_on;
}

SectionEnd section_nothing(Lesson&, const CommandLine&) { return SectionEnd::go_on; }

const char* loop_start_before(TextFile& script) {
    // Stepping back moves script.line itself, so the start is kept for the case where no jump is
    // made. On success the script is left at the loop mark, which is the jump.
    char* const here = script.line;
    if (here == nullptr) return nullptr;
    bool select_write_between = false;
    while (script.line != script.text) {
        const char* line = text_file_prev_line(script);
        if (line == nullptr) break;
        if (is_line(line, "//loop")) {
            // Only the nearest mark counts. Going back over "select write" and then "//loop"
            // returns the mark; meeting "//loop" first ends the search, even if an earlier loop
            // would fit.
            if (select_write_between) return line;
            break;
        }
        if (line_kind(line) == LineKind::command &&
            command_line_read(line).keyword == Keyword::select_write)
            select_write_between = true;
    }
    script.line = here;
    return nullptr;
}

SectionEnd section_goto_loop(Lesson& lesson, const CommandLine&) {
    if (lesson.state.writing_ended) {
        // Once writing has ended the loop is closed and the script is left where it is, so the
        // lesson goes on after this line.
        writing_loop_close(lesson);
        return SectionEnd::go_on;
    }
    // The result is not needed: the call has already moved the script, or put it back if there is
    // nothing to repeat.
    loop_start_before(lesson.state.script);
    return SectionEnd::go_on;
}

SectionEnd section_end(Lesson& lesson, const CommandLine&) {
    if (!lesson.state.saving_disabled) record_mark_free(lesson);
    return SectionEnd::lesson_ends;
}

SectionEnd section_heading(Lesson& lesson, const CommandLine& command) {
    lesson_heading(lesson, command.text);
    return SectionEnd::go_on;
}

}  // namespace zesta
