#pragma once
// The pointer menu: a choice among the lines of a text window that is
// already on the screen. A pointer picture stands left of the chosen line
// and moves with Up and Down; a typed letter jumps to the next line that
// begins with it (in upper case); Enter takes the line. When the window has
// more lines than rows the lines scroll under the pointer, and an optional
// scroll bar window shows where the page is.
//
// The caller builds the window (one line a choice), shows it, creates the
// menu, runs it, destroys it and closes the window.
#include <functional>
#include <memory>

#include "lib/picture/picture.h"
#include "lib/window/window.h"
#include "lib/window/window_object.h"

namespace zesta {

struct PointerMenu {
    WindowTable* table = nullptr;
    TextWindow* window = nullptr;
    int16_t pointer_row = 0;  // row of the pointer within the shown part
    int16_t current = 0;      // index of the chosen line
    int16_t first_shown = 0;  // index of the line in the window's first row
    int16_t pointer_x = 0;
    int16_t line_count = 0;
    WindowHandle handle = 0;
    float row_height = 0;
    Picture pointer_picture;
    // A blue block as large as the pointer, put over it to remove it: the
    // menu windows have a blue background.
    Picture clear_picture;
};

// Called with the current line's text when F1 is pressed.
using PointerMenuHelp = std::function<void(const char* line)>;

// Takes the window's first line as the choice and shows the pointer at it;
// null when the window does not exist.
std::unique_ptr<PointerMenu> pointer_menu_create(WindowTable& table, WindowHandle handle);
std::unique_ptr<PointerMenu> pointer_menu_create(const Window& window);

// Runs until Enter and returns the chosen line's text, or null for Esc
// (writer; in zq-te Esc is a letter that matches no line). scroll_bar 0:
// none.
const char* pointer_menu_run(PointerMenu& menu, WindowHandle scroll_bar,
                             const PointerMenuHelp& help);
const char* pointer_menu_run(PointerMenu& menu, const Window* scroll_bar,
                             const PointerMenuHelp& help);

// Frees the pictures; the pointer stays on the screen until the window goes.
void pointer_menu_destroy(std::unique_ptr<PointerMenu>& menu);

// Key handling apart from drawing. The shown part holds rows lines.
enum class MenuMove { none, clear_old_row, redraw };
struct MenuState {
    int current = 0, pointer_row = 0, first_shown = 0;
};
MenuMove pointer_menu_up(MenuState& state);
// row_fits(r): whether pointer row r still lies inside the window.
MenuMove pointer_menu_down(MenuState& state, int line_count,
                           const std::function<bool(int)>& row_fits);
// The next line (wrapping, the current line last) whose first character is
// key in upper case; none when no line matches.
MenuMove pointer_menu_letter(MenuState& state, int key, const std::function<char(int)>& first_char,
                             int line_count, int rows);

}  // namespace zesta
