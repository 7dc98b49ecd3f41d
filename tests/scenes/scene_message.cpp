// message: a centred pop-up message over a lesson desk of shown windows.
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("message", [](const std::vector<std::string>&) {
    scenes::desk_start();
    scenes::desk_lay_out();
    scenes::desk_pop_up(scenes::desk_window("Now choose the idea you like best.\\\\"
                                            "Use the arrow keys to move, then press ENTER."),
                        4, 4, 4, 14);
});
