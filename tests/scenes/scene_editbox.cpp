// editbox: an edit box holding text, ready for keys (Esc ends the editing).
#include <cstdio>

#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("editbox", [](const std::vector<std::string>& args) {
    scenes::desk_start();
    scenes::desk_lay_out();
    static char buffer[247] = {};
    zesta::WindowTable& table = scenes::desk_table();
    zesta::WindowHandle handle = zesta::window_open(table);
    static char help[] = "Type your sentence about the idea.\\Press ENTER when it is done.\0\n";
    // Made over the empty buffer, the box is as wide as its indent alone.
    zesta::window_make_edit_box(table, handle, 3, buffer, sizeof buffer, help, pc::key_end);
    std::snprintf(buffer, sizeof buffer, "%s",
                  args.empty() ? "In winter the hills are white with snow, and my sister and I"
                               : args[0].c_str());
    zesta::window_set_indent(table, handle, 40);
    zesta::edit_box_settings().escape_allowed = 1;
    scenes::desk_pop_up(handle, 4, 9, 15, 0);
});
