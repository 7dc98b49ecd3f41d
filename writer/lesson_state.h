#pragma once
// LessonState: writer's one lesson-wide record of the student's texts,
// counters, flags and long-lived windows. It lives for the whole run. Its
// texts are fixed byte arrays because the work file stores them byte for
// byte; the counters of the resume block are what a resume restores before
// the lesson replays to the saved step.
//
// Lesson: what every part of the engine and every section works with, the
// state and the screen it draws on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/editbox/editbox.h"
#include "lib/lists/lesson_lists.h"
#include "lib/text/text_file.h"
#include "lib/window/window.h"
#include "platform/bios/bios.h"
#include "writer/progress/student.h"
#include "lib/student/work_file.h"

namespace zesta {

constexpr int completion_buffer_size = 247;
constexpr int16_t first_highlight_colour = 3;

// The handles of the long-lived windows; 0 = none. A close forgets every
// handle at or above the one closed (lesson_close_from), so a freed handle
// that a later window reuses is never taken for the old window.
struct LessonWindows {
    WindowHandle f1_label = 0;
    WindowHandle save_exit_label = 0;
    WindowHandle sections_list = 0;
    WindowHandle title = 0;             // the lesson title; after a praise, the praise window
    WindowHandle message = 0;           // the latest message
    WindowHandle help = 0;              // the latest help text (shown on F1 only)
    WindowHandle instruction = 0;       // the chooser's or the pre-writing list's instruction line
    WindowHandle topic_label = 0;       // " F2 Topic "
    WindowHandle topic_box = 0;         // "Topic Chosen"
    WindowHandle prewriting_label = 0;  // " F3 Pre-Writing "
    WindowHandle prewriting_frame = 0;
    WindowHandle prewriting_box = 0;
    WindowHandle f3_box = 0;
    WindowHandle writing_label = 0;  // " F4 Writing "
    WindowHandle wait = 0;           // the flashing WAIT column of a resume

    // The writing loop and the Paragraph Draft.
    WindowHandle pick_instruction = 0;   // "pick inst"'s text, shown while an idea is selected
    WindowHandle writing_notepad = 0;    // the lesson's "Writing Notepad" box (Add, F4)
    WindowHandle pick_notepad = 0;       // the pick screen's notepad box
    WindowHandle paragraph_notepad = 0;  // the organizing screen's "Paragraph Notepad" box
    WindowHandle organizing_first = 0;   // the organizing screen's first window
    WindowHandle add_label = 0, remove_label = 0, move_label = 0, edit_label = 0;
    WindowHandle page_back_label = 0, next_page_label = 0, end_section_label = 0;
};

// An edit box open on one of the lesson's texts: its buffer and the bytes
// the buffer held when the box opened. While the box is open the text may
// be in a state no step leaves (an entry emptied in the middle of its
// list); a save from inside the box falls back on these bytes.
struct OpenEdit {
    const char* buffer = nullptr;
    std::vector<char> before;
};

struct LessonState {
    // The student's texts (the lists and draft count are the library's
    // record, which the list views read).
    std::array<char, answer_size> answer{};
    LessonLists lists;
    std::array<char, save_name_size> save_name{};
    std::array<char, completion_buffer_size> completion_buffer{};

    // Counters.
    int16_t line_count = 0;
    int16_t theme_index = 0;
    int16_t selected_item = 0;
    int16_t select_count = 0;
    int16_t notepad_count = 0;
    int16_t list_step_count = 0;
    int16_t notepad_cursor = 0;
    int16_t draft_highlight = 0;
    int16_t text_saved = 0;
    int16_t required_entries = 0;
    int16_t current_entry = 0;  // where the pre-writing list editor starts
    // The entry the pre-writing list editor is on while it is open, else -1.
    // Before any idea is selected, a save keeps it in the selected item's
    // place, so that a resume comes back to that entry.
    int16_t list_entry = -1;
    // The counters a save writes at the head of the work file; zero in a new
    // lesson. On resume line_count becomes the replay target; select_count
    // and list_step_count stay here as the replay limits of the select-write
    // step and the pre-writing list editor.
    ResumeBlock resume;

    // The editor's settings, installed for the whole run, so that the
    // editor, the key prompt and read_key read one value. Writer's fields
    // there: replay_target (0 = normal, else the line count at which the
    // replay ends), list_editing, overlay_open, topic_window,
    // prewriting_window and insert_mode.
    EditBoxSettings editor;
    std::vector<OpenEdit> open_edits;  // innermost last
    pc::KeyCode replay_key = pc::key_enter;  // what read_key returns during replay

    // Flags and message bookkeeping.
    bool saving_disabled = false;  // set at sign-in when the student index cannot be written
    SignedInStudent student;
    bool message_pending = false;
    int16_t no_wait_count = 0;
    int16_t message_rows = 0;
    int16_t highlight_colour = first_highlight_colour;
    bool organizing = false;
    bool heading_seen = false;
    bool writing_ended = false;  // until the closing "goto loop"
    bool writing_over = false;   // set by the loop's closing steps, for the rest of the run

    // Texts of the run.
    std::string current_help;  // the latest help text, formatted
    std::string lesson_title;  // from "title"
    bool has_lesson_title = false;
    int16_t section_count = 0;
    std::string prewriting_title;  // the pre-writing box's title, also the F3 box's
    std::string entry_help;        // the help of the free list's entry boxes

    // The writing loop and the Paragraph Draft.
    std::string pick_help;          // "pick inst"'s help: F1 while an idea is selected
    bool has_pick_help = false;     // without "pick inst" F1 there does nothing
    bool pick_f10_offered = false;  // the pick instruction has its "Press F10" line
    bool arrow_note_shown = false;  // the note on a draft taller than its box
    int16_t page_counter = 0;       // organizing pages since "show paragraph"

    // Files: the lesson script (with its cursor, `line`), the chosen theme,
    // and the two start-up files kept for the run.
    TextFile script;
    TextFile theme;
    // Every theme file, loaded by "show screens" for the chooser; "choose
    // from" moves the chosen one into `theme` and frees the rest.
    std::vector<TextFile> theme_list;
    TextFile title_file;
    TextFile printer_config;
    std::string data_directory;

    LessonWindows windows;
};

struct ScreenContext;

struct Lesson {
    LessonState& state;
    WindowTable& table;
    ScreenContext& screen;
};

}  // namespace zesta
