// pattern: a shown window filled with the pattern, its lines drawn again on top.
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("pattern", [](const std::vector<std::string>&) {
    scenes::desk_start();
    scenes::desk_lay_out();
    zesta::WindowHandle box = scenes::desk_window(
        "Writing Notepad\\\\Winter is my favourite season.\\The hills are white with snow.");
    scenes::desk_show(box, 2, 5, 7, 0);
    zesta::window_fill_pattern(scenes::desk_table(), box, 11, 0);
});
