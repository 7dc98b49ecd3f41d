#pragma once
// The edit box: a window whose edit key is not 0 and whose only line is its
// edit buffer. The editor shows the buffer word-wrapped over the box's rows
// with a blinking cursor, in insert or overwrite mode, redraws only from the
// word before the cursor and only when the text changed, and keeps every
// word at most 30 characters long. Inside the editor a backslash is held as
// character 31 so that it takes one cell.
#include <string>

#include "lib/window/window.h"
#include "platform/bios/bios.h"

namespace zesta {

// The editor's settings and its state between runs; each program owns one
// record and installs it (edit_box_settings_install). Names as the lesson
// engines use them.
struct EditBoxSettings {
    int16_t insert_mode = 1;        // 1 insert, 0 overwrite
    std::string last_drawn_text;    // the text as last drawn (as long as the buffer)
    int16_t wrap_slack = 0;         // cells left empty at row ends by the last drawing
    int16_t list_editing = 0;       // writer: F10, PgUp, PgDn end the editing
    int16_t escape_allowed = 0;     // Esc ends (and this becomes 2)
    int16_t overlay_open = 0;       // writer: F2 and F3 only beep
    int16_t topic_window = 0;       // F2 shows the topic (hooks().topic_view)
    int16_t prewriting_window = 0;  // writer: F3 shows the list (hooks().f3_action)
    int16_t prompts_window = 0;     // zq-te: F3 reviews the prompts (hooks().f3_action)
    int16_t backslash_allowed = 0;  // writer: backslashes may be typed
    int16_t replay_target = 0;      // writer: non-zero while fast-forwarding
};

// The record in use: the installed one, or the library's own.
EditBoxSettings& edit_box_settings();
void edit_box_settings_install(EditBoxSettings* settings);

// Edits the window's buffer. x is the box's left pixel, y the top of the
// first text row. Result: the key that ended the editing, or 0 when a
// character ended it in a box one character wide.
pc::KeyCode edit_box_run(TextWindow& window, float x, float y, float cell_width, float cell_height,
                         pc::KeyCode first_key);
// Draws (fully when asked), blinks the cursor, reads one key and returns it.
pc::KeyCode edit_box_draw(TextWindow& window, float x, float y, float cell_width, float cell_height,
                          bool full_redraw);

}  // namespace zesta
