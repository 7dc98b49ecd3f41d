// title: a window with a title and its double underline.
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("title", [](const std::vector<std::string>&) {
    scenes::desk_start();
    zesta::WindowHandle handle = scenes::desk_window(
        "Think about the season you like best.\\What do you see, hear and feel?\\"
        "Write down every idea that comes to you.");
    zesta::window_set_title(scenes::desk_table(), handle, "The Topic Question");
    scenes::desk_pop_up(handle, 4, 4, 1, 15);
});
