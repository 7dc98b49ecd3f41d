#pragma once
// Small steps the lesson's sections share for their windows.
#include <string>
#include <string_view>

#include "writer/lesson_state.h"

namespace zesta {

// How a window is shown: the five numbers of window_show and window_pop_up.
struct Shown {
    int horizontal, vertical, background, text_colour;
};

// Where a window goes: in place, where free cells are, or popped up over
// the screen.
enum class BoxPlace { in_place, popped_up };
// Shows or pops up the window; what window_show or window_pop_up returns.
int place_window(Lesson& lesson, WindowHandle handle, BoxPlace place, Shown shown);

// Opens a window holding its own copy of text and shows it in place; the
// handle, or 0 when no window could be opened.
WindowHandle show_text_window(Lesson& lesson, std::string_view text, Shown shown);
// The same, popped up over the screen.
WindowHandle pop_up_text_window(Lesson& lesson, std::string_view text, Shown shown);

// The script's next line, or "" when the script has run out (a missing
// line reads as empty).
const char* next_script_text(Lesson& lesson);

// A help text as an edit box keeps it: a string list of one string.
std::string help_list(std::string_view text);

// Pops up a help text (centred, light red on black), waits for a key with
// the key prompt three rows above the bottom of the screen, 25 ticks a row
// before its hand moves, and closes it. Its rows become message rows.
void pop_up_help_text(Lesson& lesson, std::string_view text);

// Marks an edit box on one of the lesson's texts as open while it lives
// (LessonState::open_edits), with the text it starts from.
class EditInProgress {
  public:
    EditInProgress(LessonState& state, const char* buffer, std::size_t size);
    ~EditInProgress();
    EditInProgress(const EditInProgress&) = delete;
    EditInProgress& operator=(const EditInProgress&) = delete;

  private:
    LessonState& state_;
};

// Runs an edit box on buffer (one row, its cursor first at the beginning,
// or where first_key puts it) with help; shown in place or popped up, and
// closed once the editing ends. The key that ended the editing. A screen
// with no room for the box leaves it off the screen, unedited (key 0):
// on_screen, when given, tells which.
pc::KeyCode run_entry_box(Lesson& lesson, char* buffer, std::size_t size, std::string_view help,
                          BoxPlace place, Shown shown, pc::KeyCode first_key = pc::key_home,
                          bool* on_screen = nullptr);

}  // namespace zesta
