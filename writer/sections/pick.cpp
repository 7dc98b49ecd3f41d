// The pick screen: the Writing Notepad beside (for "pick all") the
// Paragraph Notepad. The blue strip over the notepad's cursor row is the
// highlight; Enter moves that sentence into the draft right after the
// highlighted draft sentence (the red arrow there), Backspace takes the
// highlighted one out again, so successive Backspaces undo the picks.
#include <algorithm>
#include <string>

#include "lib/hooks.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "platform/bios/bios.h"
#include "lib/draft/draft.h"
#include "writer/draft/notepad_moves.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"
#include "writer/sections/organizing.h"
#include "writer/sections/overlays.h"

namespace zesta {
namespace {

enum class PickMode { one, all };

constexpr const char* pick_one_text = "Use arrow keys to move the highlight; press ENTER to select.";
constexpr const char* pick_all_text =
    "Use arrow keys to move the highlight; press ENTER to move the text into the other box. Use "
    "BACKSPACE to undo moves. Press F10 when done.";
constexpr const char* close_body_text = "Now bring the body of your paragraph to a close.";
constexpr const char* too_few_text = "You have to pick at least three sentences.";
constexpr const char* f4_help =
    "You can edit the items in the Writing Notepad, or you can add new sentences to the notepad. "
    "Pg-Down past the last entry to add a new sentence.";
constexpr int close_body_after = 12;  // sentences in the draft
constexpr int least_picked = 3;

struct PickScreen {
    PickMode mode = PickMode::one;
    WindowHandle first = 0;  // the first window of the screen
    WindowHandle scroll_bar = 0, notepad = 0, book_scroll_bar = 0, paragraph = 0;
};

WindowHandle open_box(WindowTable& table, std::string_view title, int rows, int indent) {
    const WindowHandle box = window_open(table);
    if (box == 0) return 0;
    if (!title.empty()) window_set_title(table, box, title);
    if (rows > 0) window_set_rows(table, box, rows);
    if (indent > 0) window_set_indent(table, box, indent);
    return box;
}

PickScreen open_pick_screen(Lesson& lesson, PickMode mode) {
    WindowTable& table = lesson.table;
    const int rows = lesson.state.required_entries + 3;
    PickScreen screen;
    screen.mode = mode;
    screen.scroll_bar = open_box(table, "", rows, 1);
    screen.first = screen.scroll_bar;
    window_show(table, screen.scroll_bar, 2, 5, 0, 9, 0);
    screen.notepad = open_box(table, "Writing Notepad", rows, 0);
    window_show(table, screen.notepad, 1, 5, 9, 15, 0);
    const WindowHandle instruction = window_open(table);
    window_add_text_copy(table, instruction, mode == PickMode::one ? pick_one_text : pick_all_text);
    window_show(table, instruction, 1, 6, 0, 14, 0);
    if (mode == PickMode::all) {
        screen.book_scroll_bar = open_box(table, "", 0, 1);
        window_show(table, screen.book_scroll_bar, 2, 1, 0, 7, 0);
        screen.paragraph = open_box(table, "Paragraph Notepad", 0, 0);
        window_show(table, screen.paragraph, 1, 1, 15, 0, 0);
    }
    lesson.state.windows.pick_notepad = screen.notepad;
    return screen;
}

// The body sentences (entries 1 up) in the draft.
int body_sentences_picked(const LessonState& state) {
    int picked = 0;
    for (int entry = 1; entry < state.notepad_count; ++entry) picked += state.lists.draft_position[entry] != 0;
    return picked;
}

// A view redraws its whole page only when its remembered range is empty.
void forget_pages(Lesson& lesson, const PickScreen& screen) {
    for (WindowHandle handle : {screen.notepad, screen.paragraph}) {
        if (TextWindow* window = lesson.table.window(handle)) window->first_shown_entry = window->last_shown_entry = 0;
    }
}

// picked: the draft changed, so the notepad's page is drawn again.
enum class PickKey { redraw, picked, full_redraw, done };

PickKey read_pick_key(Lesson& lesson, const PickScreen& screen) {
    LessonState& state = lesson.state;
    LessonLists& lists = state.lists;
    for (;;) {
        switch (read_key()) {
            case pc::key_enter:
                draft_insert_after(lists, state.draft_highlight, state.notepad_cursor);
                if (lists.draft_count > close_body_after)
                    box_show_and_wait(lesson, close_body_text, BoxPosition::middle, BoxColour::instruction,
                                      BoxWait::long_pause);
                return screen.mode == PickMode::one ? PickKey::done : PickKey::picked;
            case pc::key_backspace:
                if (screen.mode == PickMode::one) break;
                // The sentence taken out is listed in the notepad again.
                draft_take_out(lists, state.draft_highlight);
                return PickKey::picked;
            case pc::key_up:
                state.notepad_cursor = static_cast<int16_t>(pick_cursor_up(lists, state.notepad_cursor));
                return PickKey::redraw;
            case pc::key_down:
                state.notepad_cursor =
                    static_cast<int16_t>(pick_cursor_down(lists, state.notepad_cursor, state.notepad_count));
                return PickKey::redraw;
            case pc::key_f10:
                if (body_sentences_picked(state) < least_picked) {
                    box_show_and_wait(lesson, too_few_text, BoxPosition::middle, BoxColour::warning,
                                      BoxWait::long_pause);
                    break;
                }
                return screen.mode == PickMode::all ? PickKey::done : PickKey::full_redraw;
            case pc::key_f1:
                lesson_show_help(lesson);
                break;
            case pc::key_f2:
                topic_view(lesson);
                break;
            case pc::key_f3:
                if (state.windows.f3_box > 0) f3_action(lesson);
                break;
            case pc::key_f4:
                if (state.windows.writing_notepad <= 0) break;
                notepad_edit_screen(lesson, f4_help, NotepadEscape::refused);
                return PickKey::full_redraw;
            default:
                break;
        }
    }
}

void pick_loop(Lesson& lesson, const PickScreen& screen) {
    LessonState& state = lesson.state;
    LessonLists& lists = state.lists;
    if (lists.draft_count == 0 && draft_entry_free(lists, 0)) draft_append(lists, state.draft_highlight, 0);
    // A highlight outside the draft (nothing highlighted) becomes its last
    // place; a replay passing by leaves the one it brought back alone.
    const bool outside = state.draft_highlight < 0 || state.draft_highlight >= lists.draft_count;
    if (outside && !replaying(lesson))
        state.draft_highlight = static_cast<int16_t>(std::max(lists.draft_count - 1, 0));
    int mode = 0;
    for (;;) {
        lists.draft_window = screen.notepad;
        lists.list_scroll_bar = screen.scroll_bar;
        lists.book_scroll_bar = screen.book_scroll_bar;
        const int cursor = pick_cursor_settle(lists, state.notepad_cursor, state.notepad_count);
        if (cursor < 0 || replaying(lesson)) return;
        state.notepad_cursor = static_cast<int16_t>(cursor);
        const int y = notepad_view(lesson.table, lists, screen.notepad, -cursor, mode);
        if (screen.mode == PickMode::all) book_view(lesson.table, lists, screen.paragraph, state.draft_highlight);
        const WindowHandle strip = window_open(lesson.table);
        window_add_text_copy(lesson.table, strip, list_entry_text(lists.notepad[cursor]));
        window_pop_up_over_row(lesson.table, strip, y, 1, 15);
        const PickKey key = read_pick_key(lesson, screen);
        lesson_close_from(lesson, strip);
        if (key == PickKey::done) return;
        mode = key == PickKey::picked ? -1 : 0;
        if (key == PickKey::full_redraw) forget_pages(lesson, screen);
    }
}

SectionEnd pick_screen(Lesson& lesson, PickMode mode) {
    LessonState& state = lesson.state;
    // Keys typed during a resume's replay are the student's: left alone.
    if (!replaying(lesson)) pc::bios_flush_keys();
    const PickScreen screen = open_pick_screen(lesson, mode);
    pick_loop(lesson, screen);
    // The screen's windows go with the message before it (or on their own).
    const WindowHandle message = state.windows.message;
    lesson_close_from(lesson, message > 0 && message < screen.first ? message : screen.first);
    state.message_pending = false;
    return SectionEnd::go_on;
}

}  // namespace

SectionEnd section_pick(Lesson& lesson, const CommandLine&) { return pick_screen(lesson, PickMode::one); }

SectionEnd section_pick_all(Lesson& lesson, const CommandLine&) { return pick_screen(lesson, PickMode::all); }

}  // namespace zesta
