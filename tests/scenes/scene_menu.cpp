// menu: a pointer menu over eight lines in a window of five rows, with its
// scroll bar beside it. Enter shows the chosen line, Esc (writer) "No
// choice."; F1 shows the line in a help box. `scenes menu te` runs it in
// zq-te's flavour.
#include <string>

#include "lib/keyprompt/keyprompt.h"
#include "lib/menu/pointer_menu.h"
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

namespace {

const char* const theme_lines[] = {
    "animals.thm  My Favourite Animal",
    "bestday.thm  The Best Day Ever",
    "food.thm     Food I Like",
    "friend.thm   A Good Friend",
    "games.thm    Games We Play",
    "places.thm   A Place I Know",
    "seasons.thm  Seasons",
    "New Theme",
};

void pop_up_note(const std::string& text) {
    zesta::WindowHandle note = scenes::desk_window(text.c_str());
    scenes::desk_pop_up(note, 4, 6, 4, 14);
}

void menu_scene(const std::vector<std::string>& args) {
    const bool theme_editor = !args.empty() && args[0] == "te";
    scenes::desk_start(theme_editor ? zesta::Program::theme_editor : zesta::Program::writer);
    zesta::WindowTable& table = scenes::desk_table();
    scenes::desk_show(scenes::desk_window("Select the file name to edit"), 1, 5, 3, 15);

    // Five lines are shown; the other three only scroll into view.
    zesta::WindowHandle list = zesta::window_open(table);
    for (int i = 0; i < 5; ++i) zesta::window_add_text_copy(table, list, theme_lines[i]);
    zesta::window_set_indent(table, list, 4);
    zesta::WindowHandle bar = zesta::window_open(table);
    zesta::window_add_text_copy(table, bar, "");
    zesta::window_set_indent(table, bar, 1);
    scenes::desk_show(list, 3, 5, 1, 15);
    zesta::window_set_rows(table, bar, 5);
    scenes::desk_show(bar, 3, 5, 1, 15);
    for (int i = 5; i < 8; ++i) zesta::window_add_text_copy(table, list, theme_lines[i]);

    std::unique_ptr<zesta::PointerMenu> menu = zesta::pointer_menu_create(table, list);
    auto help = [&table](const char* line) {
        zesta::WindowHandle box = scenes::desk_window((std::string("About: ") + line).c_str());
        const int rows = scenes::desk_pop_up(box, 4, 4, 0, 12);
        if (rows > 0) zesta::key_prompt_wait(scenes::desk_screen(), 0, 0);
        zesta::window_close_from(table, box);
    };
    const char* chosen = zesta::pointer_menu_run(*menu, bar, help);
    pop_up_note(chosen ? std::string("You chose: ") + chosen : std::string("No choice."));
    zesta::pointer_menu_destroy(menu);
}

ZESTA_SCENE("menu", menu_scene);

}  // namespace
