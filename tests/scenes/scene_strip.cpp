// strip: a list of sentences with a one-row highlight strip laid over its
// third row, as the pick screen marks the chosen line.
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("strip", [](const std::vector<std::string>&) {
    scenes::desk_start();
    scenes::desk_show(scenes::desk_window("Paragraph Draft"), 1, 5, 1, 15);
    zesta::WindowHandle list = scenes::desk_window(
        "Winter is my favourite season.\\The hills are white with snow.\\"
        "My sister and I go sledding every day.\\Afterwards we drink hot cocoa.\\"
        "I wish winter would never end.");
    zesta::window_set_indent(scenes::desk_table(), list, 1);
    scenes::desk_show(list, 1, 5, 3, 0);
    const zesta::TextWindow& shown = *scenes::desk_table().window(list);
    const zesta::WindowTable& table = scenes::desk_table();
    // A strip goes to the cell row below the pixel row it is given: the
    // list's top plus two rows puts it over the third line.
    const int row_y = static_cast<int>(shown.y1 + 2 * table.cell_height);
    zesta::WindowHandle strip = scenes::desk_window("My sister and I go sledding every day.");
    zesta::window_set_indent(scenes::desk_table(), strip, 1);
    scenes::desk_pop_up(strip, 1, -row_y, 14, 1);
});
