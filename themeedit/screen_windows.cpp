/*
 * Wraps the window library for the editor, passing it the window table and screen held by the
 * program's shared objects, so these must exist before a call. A handle of 0 means that no window
 * was opened: text, display and picture calls then do nothing, and a pop-up reports 0 rows.
 */
#include "themeedit/screen_windows.h"

#include "lib/keyprompt/keyprompt.h"
#include "lib/screen/program_screen.h"
#include "lib/window/window_draw.h"

namespace zqte {

zesta::WindowTable& windows() { return zesta::program_objects()->windows; }
zesta::ScreenContext& screen() { return zesta::program_objects()->screen; }

WindowHandle window_with(std::string_view text) {
    const WindowHandle handle = zesta::window_open(windows());
    if (handle != 0) zesta::window_add_text_copy(windows(), handle, text);
    return handle;
}

void show(WindowHandle handle, int horizontal, int vertical, int background, int text_colour) {
    if (handle != 0)
        zesta::window_show(windows(), handle, horizontal, vertical, background, text_colour, 0);
}

int pop_up(WindowHandle handle, int horizontal, int vertical, int background, int text_colour) {
    if (handle == 0) return 0;
    return zesta::window_pop_up(windows(), handle, horizontal, vertical, background, text_colour, 0);
}

pc::KeyCode key_prompt_for_rows(int rows, int ticks_per_row) {
    return zesta::key_prompt_wait(screen(), 0, rows * ticks_per_row);
}

WindowHandle help_label_show() {
    const WindowHandle label = window_with("    F1 Help ");
    show(label, 2, 4, 1, 14);
    return label;
}

void help_label_picture(WindowHandle label) {
    // Placement 3: the left edge one cell in, over the leading blanks.
    if (label != 0) zesta::window_place_picture(windows(), label, 3, "question.def");
}

void message_box(std::string_view text) {
    const WindowHandle box = window_with(text);
    // The row count sets the third argument: a box of 3 rows gives 3 * 25 = 75. A box that failed
    // gives 0, but the key prompt still runs.
    key_prompt_for_rows(pop_up(box, 3, 3, 0, 12), 25);
    if (box != 0) zesta::window_close_from(windows(), box);
}

}  // namespace zqte
