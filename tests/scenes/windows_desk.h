#pragma once
// What the window scenes share: the screen and window table set up once, in
// the flavour asked for, and a lesson-like desk of windows shown in place
// (a title bar, a notepad and the key labels) for pop-ups to cover.
#include "lib/editbox/editbox.h"
#include "lib/flavor.h"
#include "lib/screen/screen.h"
#include "lib/window/window.h"
#include "lib/window/window_draw.h"

namespace scenes {

inline zesta::ScreenContext& desk_screen() {
    static zesta::ScreenContext screen;
    return screen;
}

inline zesta::WindowTable& desk_table() {
    static zesta::WindowTable table;
    return table;
}

inline void desk_start(zesta::Program program = zesta::Program::writer) {
    zesta::flavor_set(zesta::flavor_for(program));
    zesta::screen_setup(desk_screen());
    zesta::window_table_create(desk_table(), desk_screen(), 82, 28);
    zesta::set_current_window_table(&desk_table());
}

inline zesta::WindowHandle desk_window(const char* text) {
    zesta::WindowTable& table = desk_table();
    const zesta::WindowHandle handle = zesta::window_open(table);
    zesta::window_add_text_copy(table, handle, text);
    return handle;
}

// Placement codes as writer numbers them; the theme editor's are one lower.
inline int desk_code(int code) {
    return zesta::flavor().placement_codes_from_zero && code > 0 ? code - 1 : code;
}

inline void desk_show(zesta::WindowHandle handle, int horizontal, int vertical, int background,
                      int text_colour) {
    zesta::window_show(desk_table(), handle, desk_code(horizontal), desk_code(vertical), background,
                       text_colour, 0);
}

inline int desk_pop_up(zesta::WindowHandle handle, int horizontal, int vertical, int background,
                       int text_colour) {
    return zesta::window_pop_up(desk_table(), handle, desk_code(horizontal),
                                vertical < 0 ? vertical : desk_code(vertical), background,
                                text_colour, 0);
}

// The title bar, the key labels and a notepad with a few ideas.
inline zesta::WindowHandle desk_lay_out() {
    desk_show(desk_window("Writing a Paragraph: My Favourite Season"), 1, 5, 1, 15);
    desk_show(desk_window(" F1 Help   F2 Topic   F3 Ideas "), 8, 6, 7, 0);
    desk_show(desk_window(" Shift-F10 Save & Exit "), 7, 6, 7, 0);
    zesta::WindowHandle notepad = desk_window(
        "snow on the hills\\sledding with my sister\\hot cocoa after school\\"
        "the first warm day\\long evenings outside");
    zesta::window_set_title(desk_table(), notepad, "Pre-writing Ideas");
    desk_show(notepad, 3, 5, 3, 0);
    return notepad;
}

}  // namespace scenes
