/*
 * Draws the short pop-ups and the label highlighting that the lesson's steps have in common. A box
 * is opened as a window, given its own copy of the text and popped up; it is then either handed to
 * the caller by its handle or held for a key and closed here. Handle 0 stands for no window
 * throughout, so a failed open shows nothing and the lesson goes on.
 */
#include "writer/sections/boxes.h"

#include "lib/keyprompt/keyprompt.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"
#include "platform/speaker/speaker.h"
#include "writer/engine.h"

namespace zesta {
namespace {

constexpr int ticks_per_row = 25;
constexpr int long_pause_ticks = 100;
constexpr int marked_label_colour = 14;
constexpr int plain_label_colour = 15;

}  // namespace

WindowHandle box_open(Lesson& lesson, std::string_view text, BoxPosition place, BoxColour colour) {
    const WindowHandle box = window_open(lesson.table);
    if (box == 0) return 0;
    window_add_text_copy(lesson.table, box, text);
    window_pop_up(lesson.table, box, 4, static_cast<int>(place), 0, static_cast<int>(colour), 0);
    return box;
}

void box_show_and_wait(Lesson& lesson, std::string_view text, BoxPosition place, BoxColour colour,
                       BoxWait wait) {
    const WindowHandle box = window_open(lesson.table);
    if (box == 0) return;
    window_add_text_copy(lesson.table, box, text);
    const int rows =
        window_pop_up(lesson.table, box, 4, static_cast<int>(place), 0, static_cast<int>(colour), 0);
    // Without rows there is nothing to read, so the wait is skipped, but the window opened above
    // is still closed. The pause grows with the text: 2 rows give 50 ticks, and 4 rows give 100,
    // as much as the long pause.
    if (rows > 0) {
        const int pause = wait == BoxWait::long_pause ? long_pause_ticks : rows * ticks_per_row;
        key_prompt_wait(lesson.screen, 0, pause);
    }
    lesson_close_from(lesson, box);
}

void box_notepad_full(Lesson& lesson) {
    box_show_and_wait(lesson, "No more lines can be added.", BoxPosition::middle, BoxColour::warning,
                      BoxWait::rows);
}

int help_prompt_top(const Lesson& lesson) {
    // The cast drops any fraction: with max_y 479 and a cell height of 16 the prompt's top is 431.
    return static_cast<int>(lesson.screen.max_y - 3 * lesson.table.cell_height);
}

void refuse_key() { pc::speaker_beep(550, 200); }

void label_mark(Lesson& lesson, WindowHandle label) {
    // A label that was never opened may be passed here and to label_unmark; both then draw
    // nothing.
    if (label <= 0) return;
    window_redraw_marked(lesson.table, label, {}, marked_label_colour, false);
    window_draw_bright_frame(lesson.table, label);
}

void label_unmark(Lesson& lesson, WindowHandle label) {
    if (label <= 0) return;
    window_redraw_marked(lesson.table, label, {}, plain_label_colour, false);
    window_draw_frame(lesson.table, label);
}

}  // namespace zesta
