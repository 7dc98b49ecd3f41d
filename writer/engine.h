#pragma once
// The lesson engine: runs the lesson script from its first line to its
// last, one line at a time. Text lines become messages that wait for the
// student, help lines the current F1 help, command lines go to their
// sections through the dispatch table. Every script line the loop takes is
// a counted step; so is each theme prompt of "pre" and each step of the
// pre-writing list editor. The count is the resume position: while a
// replay target is set the lesson runs without the student (read_key and
// the key prompt answer for them) until the count reaches it.
//
// The operations below are what the sections share.
#include <string>
#include <string_view>

#include "writer/lesson_state.h"

namespace zesta {

// Runs the script from its current line (normally line 1) to "end" or its
// last line. Returns 0.
int lesson_run(Lesson& lesson);

// Counts a step other than a script line ("pre"'s prompts, the list
// editor's steps): line count + 1, the replay check, the trace line
// "step C".
void lesson_count_step(Lesson& lesson);

// The replay check after a counted step: while a replay runs, the WAIT
// window (when there is one) flashes in colour (line count mod 6) + 10;
// once the count reaches the target the window is erased, the target set
// to 0 and "replay end C" traced.
void replay_check(Lesson& lesson);
bool replaying(const Lesson& lesson);
// Ends a running replay at this step (the output screen does, whatever the
// saved step): the WAIT window is erased, the target set to 0 and
// "replay end C" traced. Nothing when no replay runs.
void replay_end(Lesson& lesson);

struct ReplayStep {
    int wait_colour = 0;  // the WAIT window's colour at this step
    bool ends = false;    // the replay ends at this step
};
ReplayStep replay_step(int line_count, int replay_target);

// A text line of the script (or a section's message): waits for the
// pending message first; an empty line does nothing more. Otherwise the
// message window shows the formatted line (%s is the answer, or the topic
// sentence once "Organizing" has begun) and becomes the pending message,
// unless no-wait messages are still due.
void lesson_text_line(Lesson& lesson, const char* line);
// Opens the message window with the formatted text (as a text line's) and
// shows it; its rows become message rows. The window's handle (0 when none
// could be opened).
WindowHandle lesson_show_message(Lesson& lesson, const char* text);
// A help line: a new help window (not shown) with the line's text from its
// second character, or for "?//theme" the theme's next line whole,
// formatted with the answer. It becomes the current help.
void lesson_help_line(Lesson& lesson, const char* line);

// The wait before a new message while one is pending: the key prompt with
// a start delay of message rows x 100 ticks; F1 pops up the current help
// and waits again; Shift-F10 (the question has run) waits again; any other
// key closes the message window and clears message pending.
void wait_for_reader(Lesson& lesson);

// The F-key wait that holds a message until the student is ready: the key
// prompt (start delay message rows x 100 ticks) until Space; F1 the help
// window, F2 the topic, F3 the pre-writing list; Shift-F10 (already asked
// by the key prompt) and every other key are ignored.
void lesson_fkey_wait(Lesson& lesson);

// F1 in a wait: pops up the help window (4, 4, 0, 12, 0), waits its rows x
// 25 ticks, erases it. The rows become message rows. Nothing without help.
void lesson_show_help(Lesson& lesson);

// The praise windows that close a phase.
enum class Praise { so_far_so_good, good, good_exclamation, good_work };
// Closes the title window and every later one, shows the praise text with a
// reward picture and keeps it as the title window; clears message pending.
void lesson_praise(Lesson& lesson, Praise praise);
// One name of the reward picture table for a random value r of 0 to 32767.
std::string_view random_picture(int r);

// Closes the window and every later one, and forgets every kept handle at
// or above it (they name windows that no longer exist, and the next windows
// opened reuse the numbers). A handle of 0 does nothing.
void lesson_close_from(Lesson& lesson, WindowHandle handle);
// Erases a kept window when it exists.
void lesson_erase(Lesson& lesson, WindowHandle handle);

// The template with %s filled: the answer, or with `for_message` once
// "Organizing" has begun, the topic sentence (notepad entry 0). The result
// is the window's own copy to add.
std::string lesson_format(const Lesson& lesson, const char* text, bool for_message);
// A text line's template filled: the message form of lesson_format.
std::string lesson_message_text(const Lesson& lesson, const char* text);

// Ends writer with status 1 over a lesson it cannot run ("No *.thm
// files!"): the cleared screen shows the text until a key is pressed. The
// key is read straight from the keyboard, so Shift-F10 asks nothing.
[[noreturn]] void lesson_stop(const std::string& text);

// The highlight colour after one more heading: 3 -> 4 -> 5 -> 6 -> 4 ...
int16_t next_highlight_colour(int16_t colour);

// A section heading: heading seen, the next highlight colour, the Sections
// list redrawn with the heading's line marked, "Organizing" switches %s.
void lesson_heading(Lesson& lesson, const char* text);

}  // namespace zesta
