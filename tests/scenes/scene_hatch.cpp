// hatch: a shown window whose inside is covered with dotted lines, as a
// list box looks while it holds nothing to choose.
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("hatch", [](const std::vector<std::string>&) {
    scenes::desk_start();
    zesta::WindowHandle notepad = scenes::desk_lay_out();
    zesta::WindowHandle empty = scenes::desk_window("                              \\\\\\\\\\");
    scenes::desk_show(empty, 2, 5, 1, 15);
    zesta::window_hatch(scenes::desk_table(), empty);
    (void)notepad;
});
