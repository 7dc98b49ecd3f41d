// keyprompt: a message waiting with the key prompt.
#include "lib/keyprompt/keyprompt.h"
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("keyprompt", [](const std::vector<std::string>&) {
    scenes::desk_start();
    scenes::desk_lay_out();
    int rows = scenes::desk_pop_up(
        scenes::desk_window("Good work! You have written four sentences."), 4, 4, 4, 14);
    // The window goes up first because its returned row count sets the last argument, 25 for each
    // row: 2 rows give 50.
    zesta::key_prompt_wait(scenes::desk_screen(), 0, 25 * rows);
});
