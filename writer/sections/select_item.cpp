// select_item: the key loop in which the student picks the idea to write
// about. The highlighted idea stands out as a marker popped up over its own
// row of the list; a used idea may be chosen again.
#include <string>

#include "lib/hooks.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "platform/speaker/speaker.h"
#include "writer/draft/notepad_moves.h"
#include "writer/engine.h"
#include "writer/sections/section_windows.h"
#include "writer/sections/overlays.h"
#include "writer/sections/writing.h"

namespace zesta {
namespace {

// The marker over the entry's row of the list: white letters on a used idea.
WindowHandle marker_over(Lesson& lesson, WindowHandle list, int entry) {
    LessonLists& lists = lesson.state.lists;
    const WindowHandle marker = window_open(lesson.table);
    if (marker == 0) return 0;
    window_add_text_copy(lesson.table, marker, list_entry_text(lists.prewriting[entry]));
    const int y = notebook_view(lesson.table, lists, list, -entry, 0);
    window_pop_up_over_row(lesson.table, marker, y, 7, lists.prewriting_used[entry] ? 15 : 0);
    return marker;
}

void show_pick_help(Lesson& lesson) {
    if (lesson.state.has_pick_help) pop_up_help_text(lesson, lesson.state.pick_help);
}

enum class Selection { chosen, end_writing, redraw };

// Reads keys until one is handled.
Selection handle_keys(Lesson& lesson, int& entry) {
    LessonState& state = lesson.state;
    for (;;) {
        switch (read_key()) {
            case pc::key_enter:
                return Selection::chosen;
            case pc::key_up:
                entry = select_item_up(entry);
                return Selection::redraw;
            case pc::key_down:
                entry = select_item_down(state.lists, entry);
                return Selection::redraw;
            case pc::key_f1:
                show_pick_help(lesson);
                return Selection::redraw;
            case pc::key_f2:
                topic_view(lesson);
                return Selection::redraw;
            case pc::key_f3:
                if (state.windows.f3_box <= 0) break;
                f3_action(lesson);
                return Selection::redraw;
            case pc::key_f10:
                if (state.notepad_count > state.required_entries) return Selection::end_writing;
                break;
            default:
                pc::speaker_beep(550, 50);
                break;
        }
    }
}

}  // namespace

int select_item(Lesson& lesson, WindowHandle list) {
    LessonState& state = lesson.state;
    ++state.select_count;
    if (replaying(lesson)) return state.select_count >= state.resume.select_count ? 1 : 0;
    int entry = select_item_start(state.lists, state.selected_item);
    if (entry < 0) return 1;
    for (;;) {
        const WindowHandle marker = marker_over(lesson, list, entry);
        pc::speaker_off();
        const Selection selection = handle_keys(lesson, entry);
        lesson_close_from(lesson, marker);
        if (selection == Selection::end_writing) return 1;
        if (selection == Selection::chosen) break;
    }
    state.selected_item = static_cast<int16_t>(entry);
    return 0;
}

}  // namespace zesta
