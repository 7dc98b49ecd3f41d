#pragma once
// One library serves writer and zq-te; where zq-te's behaviour differs, the
// difference is a field of the Flavor the program sets at start.
namespace zesta {

enum class Program { writer, theme_editor };

struct Flavor {
    Program program = Program::writer;

    // Screen, windows, the editor and the key prompt (writer's values by
    // default; flavor_for(Program::theme_editor) gives zq-te's).
    bool shutdown_shows_endtag = true;      // close handles, text mode, "endtag.txt"
    bool pop_up_halves = true;              // a large pop-up saves two halves (else beep, no box)
    bool close_resets_viewport = true;      // window_close_from / window_erase reset the viewport
    int draw_text_stop_cells = 1;           // window_draw_text stops this many cells before x2
    bool placement_codes_from_zero = false; // show / pop-up codes numbered one lower
    bool show_search_from_edge = false;     // window_show searches from column 0, then rightwards
    bool show_marks_stop_at_taken = false;  // marking cells stops at cells already taken
    bool pop_up_width_plus_one = false;     // a pop-up is one cell wider than its widest line
    bool negative_place_always_strip = false;
    bool bright_frame_every_pop_up = false; // else the program's two frameless windows
    bool rect_stored_before_editor = false;
    bool editor_insert_reset = false;       // insert mode off at the start of every edit
    bool editor_theme_keys = false;         // zq-te's key rules in the editor
    bool editor_clip_to_window = false;     // editor viewport bottom is the window's y2
    int key_prompt_shadow_passes = 3;
    bool key_prompt_replay_and_exit = true; // replay gives Space; Shift-F10 runs the exit question
    // The pointer menu and the title screens.
    bool pointer_menu_escape_cancels = true; // else Esc is a letter that matches no line
    int title_triangle_colour = 5;          // the front triangle of the decoration
    bool title_bar_full_width = false;      // the 3-D bar across the bottom, 14 pixels high
    int title_notice_rise = 20;             // the notice line's distance from the bottom
    int title_strokes = 2;                  // text passes of each title line, 2 pixels apart
    // The title reads "Theme Editor for " over the two texts joined; the TM
    // mark is measured on the joined line, the glove runs when it holds the
    // product word and redraws it smaller.
    bool title_joined_lines = false;
};

const Flavor& flavor();
void flavor_set(const Flavor& value);
// Every difference filled in for the program.
Flavor flavor_for(Program program);
inline bool is_theme_editor() { return flavor().program == Program::theme_editor; }

}  // namespace zesta
