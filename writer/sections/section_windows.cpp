/*
 * Opens, shows and closes the windows that the lesson's sections share. The text windows and the
 * edit box all go through place_window, whose result is the row count of a help text or the key
 * that ended an edit. A handle of 0 means no window was opened, and each function then skips the
 * drawing.
 */
#include "writer/sections/section_windows.h"

#include "lib/keyprompt/keyprompt.h"
#include "lib/lesson/theme_reading.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"

namespace zesta {
namespace {

constexpr int help_ticks_per_row = 25;

WindowHandle open_text_window(Lesson& lesson, std::string_view text) {
    const WindowHandle handle = window_open(lesson.table);
    if (handle != 0) window_add_text_copy(lesson.table, handle, text);
    return handle;
}

}  // namespace

int place_window(Lesson& lesson, WindowHandle handle, BoxPlace place, Shown shown) {
    if (place == BoxPlace::popped_up)
        return window_pop_up(lesson.table, handle, shown.horizontal, shown.vertical,
                             shown.background, shown.text_colour, 0);
    return window_show(lesson.table, handle, shown.horizontal, shown.vertical, shown.background,
                       shown.text_colour, 0);
}

WindowHandle show_text_window(Lesson& lesson, std::string_view text, Shown shown) {
    const WindowHandle handle = open_text_window(lesson, text);
    // The result is dropped, so a handle other than 0 tells that the window was opened, not that
    // it found room on the screen.
    if (handle != 0) place_window(lesson, handle, BoxPlace::in_place, shown);
    return handle;
}

WindowHandle pop_up_text_window(Lesson& lesson, std::string_view text, Shown shown) {
    const WindowHandle handle = open_text_window(lesson, text);
    if (handle != 0) place_window(lesson, handle, BoxPlace::popped_up, shown);
    return handle;
}

const char* next_script_text(Lesson& lesson) {
    const char* line = script_next_line(lesson.state.script);
    return line != nullptr ? line : "";
}

std::string help_list(std::string_view text) { return string_list_of(text); }

void pop_up_help_text(Lesson& lesson, std::string_view text) {
    const WindowHandle box = open_text_window(lesson, text);
    if (box == 0) return;
    const int rows = window_pop_up(lesson.table, box, 4, 4, 0, 12, 0);
    lesson.state.message_rows = static_cast<int16_t>(rows);
    // With no rows shown there is nothing to read, so no key is awaited; 3 rows give the prompt 75
    // ticks.
    if (rows > 0) {
        key_prompt_wait(lesson.screen, help_prompt_top(lesson), rows * help_ticks_per_row);
    }
    lesson_close_from(lesson, box);
}

EditInProgress::EditInProgress(LessonState& state, const char* buffer, std::size_t size)
    : state_(state) {
    // Copies size bytes before any typing, so buffer must hold at least that many.
    state_.open_edits.push_back({buffer, std::vector<char>(buffer, buffer + size)});
}

// Removes the newest record, so edits must end in the reverse order of their start, as nested
// local objects do.
EditInProgress::~EditInProgress() { state_.open_edits.pop_back(); }

pc::KeyCode run_entry_box(Lesson& lesson, char* buffer, std::size_t size, std::string_view help,
                          BoxPlace place, Shown shown, pc::KeyCode first_key, bool* on_screen) {
    // Cleared first, so that the early return below also reports a box that was not shown; its
    // Enter key alone would look like a finished edit.
    if (on_screen != nullptr) *on_screen = false;
    const WindowHandle box = window_open(lesson.table);
    if (box == 0) return pc::key_enter;
    const EditInProgress editing(lesson.state, buffer, size);
    // A named local, so that the characters passed on by c_str() last through the editing.
    const std::string list = help_list(help);
    window_make_edit_box(lesson.table, box, 1, buffer, size, list.c_str(), first_key);
    // The editing runs inside this call, while the record made above is still open.
    const int key = place_window(lesson, box, place, shown);
    // Asked before the close below, while the box is still open in the table.
    if (on_screen != nullptr) *on_screen = lesson.table.window(box)->on_screen();
    // A box a step leaves open would stay until its section ends: a long
    // list would use up the window table.
    lesson_close_from(lesson, box);
    return static_cast<pc::KeyCode>(key);
}

}  // namespace zesta
