// flavor-te: the desk and the message of the message scene in zq-te's flavour.
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("flavor-te", [](const std::vector<std::string>&) {
    scenes::desk_start(zesta::Program::theme_editor);
    scenes::desk_lay_out();
    scenes::desk_pop_up(scenes::desk_window("Now choose the idea you like best.\\\\"
                                            "Use the arrow keys to move, then press ENTER."),
                        4, 4, 4, 14);
});
