// F2 and F3 over whatever step accepts them. Both are pop-ups over the
// screen: while one is up, F2 and F3 inside it only beep (overlay open),
// and both put the editor's settings back as they found them, since the
// step below (an entry box, say) goes on editing after them.
#include "writer/sections/overlays.h"

#include "lib/editbox/editbox.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/window/window_draw.h"
#include "writer/engine.h"
#include "writer/sections/prewriting.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr int topic_ticks_per_row = 25;
constexpr int f3_rows = 11;
constexpr int f3_indent = 79;  // stands in for the width: the box spans the screen
constexpr const char* f3_viewing_text =
    "Press F10 when done viewing pre-writing list. Use arrow keys to move highlight.";
constexpr const char* f3_editing_text =
    "Use words or phrases to express an idea, or press F10 if you are done. To edit previous "
    "entries, use Pg-Up or Pg-Down to move highlight.";

class OverlayOpen {
  public:
    explicit OverlayOpen(EditBoxSettings& editor)
        : editor_(editor), list_editing_(editor.list_editing), overlay_open_(editor.overlay_open) {
        editor_.overlay_open = 1;
    }
    ~OverlayOpen() {
        editor_.list_editing = list_editing_;
        editor_.overlay_open = overlay_open_;
    }
    OverlayOpen(const OverlayOpen&) = delete;
    OverlayOpen& operator=(const OverlayOpen&) = delete;

  private:
    EditBoxSettings& editor_;
    int16_t list_editing_, overlay_open_;
};

bool window_exists(const Lesson& lesson, WindowHandle handle) {
    return handle > 0 && lesson.table.window(handle) != nullptr;
}

}  // namespace

void topic_view(Lesson& lesson) {
    const WindowHandle topic = lesson.state.windows.topic_box;
    if (!window_exists(lesson, topic)) return;
    OverlayOpen overlay(lesson.state.editor);
    const int rows = window_pop_up(lesson.table, topic, 4, 4, 9, 15, 0);
    if (rows > 0) key_prompt_wait(lesson.screen, 0, rows * topic_ticks_per_row);
    window_erase(lesson.table, topic);
}

void f3_action(Lesson& lesson) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    const WindowHandle box = state.windows.f3_box;
    if (!window_exists(lesson, box)) return;
    OverlayOpen overlay(state.editor);
    const bool view_only = state.writing_over;
    // The list box and its scroll bar go without the bright frame of
    // pop-ups: they stand for the notebook page.
    table.frameless = {box, 0};
    window_set_rows(table, box, f3_rows);
    window_set_indent(table, box, f3_indent);
    window_pop_up(table, box, 2, 5, 15, 0, 0);
    const WindowHandle frame = window_open(table);
    if (frame == 0) {
        window_erase(table, box);
        return;
    }
    table.frameless[1] = frame;
    window_set_indent(table, frame, 1);
    window_set_rows(table, frame, f3_rows);
    window_pop_up(table, frame, 2, 5, 0, 7, 0);
    pop_up_text_window(lesson, view_only ? f3_viewing_text : f3_editing_text, Shown{1, 6, 0, 14});

    const WindowHandle kept_scroll_bar = state.lists.list_scroll_bar;
    state.lists.list_scroll_bar = frame;
    state.lists.prewriting_view_only = view_only;
    prewriting_list_loop(lesson, ListPlace::popped_up, box);
    state.lists.prewriting_view_only = false;
    lesson_close_from(lesson, frame);
    lesson_erase(lesson, box);
    state.lists.list_scroll_bar = kept_scroll_bar;
}

}  // namespace zesta
