#pragma once
// The few window operations every screen of the editor uses, on the
// program's window table. Placement codes are zq-te's: horizontal 0 the
// whole free run, 1 right, 2 left, 3 centre, 6 from the right edge;
// vertical 3 the middle, 4 from the top, 5 from the bottom, 8 the upper
// quarter.
#include <string_view>

#include "lib/screen/screen.h"
#include "lib/window/window.h"
#include "platform/bios/bios.h"

namespace zqte {

using zesta::WindowHandle;

zesta::WindowTable& windows();
zesta::ScreenContext& screen();

// A new window holding a copy of text (backslashes break its lines).
WindowHandle window_with(std::string_view text);
void show(WindowHandle handle, int horizontal, int vertical, int background, int text_colour);
// The rows of the box; 0 when it could not be shown.
int pop_up(WindowHandle handle, int horizontal, int vertical, int background, int text_colour);
// The key prompt, its hand still for ticks_per_row ticks for each row.
pc::KeyCode key_prompt_for_rows(int rows, int ticks_per_row);

// The "    F1 Help " label at the top left, and its question-mark picture
// in the blanks before the words, where writer's label has it.
WindowHandle help_label_show();
void help_label_picture(WindowHandle label);

// The editor's own message: popped up in the middle, light red on black,
// until a key.
void message_box(std::string_view text);

}  // namespace zqte
