#pragma once
// The small pop-ups that the writing and organizing steps share: the
// instruction, warning and help boxes, the refused key's beep, and the
// marking of an operation's key label while it runs.
#include <string_view>

#include "writer/lesson_state.h"

namespace zesta {

// Where a box stands: centred on the screen, or in its upper quarter.
enum class BoxPosition { middle = 4, upper_quarter = 9 };
// Yellow for instructions, light red for warnings and help.
enum class BoxColour { instruction = 14, warning = 12 };
// How long a box waits: the key prompt's pause for its rows, or 100 ticks.
enum class BoxWait { rows, long_pause };

// A pop-up with the text, background black; its handle (0 when none could
// be opened). The caller closes it.
WindowHandle box_open(Lesson& lesson, std::string_view text, BoxPosition place, BoxColour colour);
// A pop-up that waits for a key with the key prompt and goes again.
void box_show_and_wait(Lesson& lesson, std::string_view text, BoxPosition place, BoxColour colour,
                       BoxWait wait);
// "No more lines can be added.": a step that would add a sentence to a full
// notepad.
void box_notepad_full(Lesson& lesson);
// The key prompt's place for help boxes: three cell rows above the bottom.
int help_prompt_top(const Lesson& lesson);

// A refused key: 550 Hz for 200 ms.
void refuse_key();

// A label whose operation runs: yellow letters and the bright frame; then
// white and the raised frame again.
void label_mark(Lesson& lesson, WindowHandle label);
void label_unmark(Lesson& lesson, WindowHandle label);

}  // namespace zesta
