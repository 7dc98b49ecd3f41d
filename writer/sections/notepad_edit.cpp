// The Writing Notepad edit screen: the lesson's Writing Notepad box pops up
// at the top right with an edit box for one entry over the screen's middle;
// PgUp and PgDn page through the entries (PgDn past the last one opens the
// next, empty entry for a new sentence). Add passes over the sentences
// already in the draft; F4 of the pick screen shows them all.
#include <string>

#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "writer/draft/notepad_moves.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"
#include "writer/sections/organizing.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr const char* with_draft_text =
    "Use Pg-Up or Pg-Down to move highlight and edit previous entries. Press F10 when you are done.";
constexpr const char* without_draft_text =
    "Press F10 to add the highlighted sentence to the Paragraph Draft. Use Pg-Up or Pg-Down to move "
    "highlight and edit previous entries. Pg-Down past the last line to add a new sentence. Press ESC "
    "to abort.";
constexpr int screen_rows = 10;
constexpr int entry_rows = 3;

// One entry's box; the key that ended its editing.
pc::KeyCode edit_entry(Lesson& lesson, WindowHandle notepad, int entry, const std::string& help) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    const WindowHandle box = window_open(table);
    // A box that cannot be opened is reported as Esc, and the caller treats it like that key.
    if (box == 0) return pc::key_escape;
    window_make_edit_box(table, box, entry_rows, state.lists.notepad[entry].data(), notepad_entry_size,
                         help.c_str(), pc::key_home);
    // Drawn before the pop-up waits for keys, so the notepad behind the box already shows the
    // entry being edited.
    notepad_view(table, state.lists, notepad, entry, 1);
    // Lives until the function returns, so it covers the closing of the box as well as the typing.
    const EditInProgress editing(state, state.lists.notepad[entry].data(), notepad_entry_size);
    const int key = window_pop_up(table, box, 1, 4, 0, 15, 0);
    lesson_close_from(lesson, box);
    return static_cast<pc::KeyCode>(key);
}

}  // namespace

void notepad_edit_screen(Lesson& lesson, std::string_view help_text, NotepadEscape escape) {
    LessonState& state = lesson.state;
    LessonLists& lists = state.lists;
    WindowTable& table = lesson.table;
    const WindowHandle notepad = state.windows.writing_notepad;
    // Without the lesson's notepad window nothing is opened and the cursor and count stay as they
    // were.
    if (notepad <= 0) return;
    // These handles are kept because the screen points the shared list fields at its own windows
    // while it is up; all three are put back at the end.
    const WindowHandle pick_notepad = state.windows.pick_notepad;
    const WindowHandle scroll_bar = lists.list_scroll_bar;
    const WindowHandle draft_window = lists.draft_window;
    // draft_add sets draft_window to 0 before calling, and that alone selects its mode here:
    // another instruction and other paging rules in edit_screen_key.
    const bool draft_shown = draft_window != 0;

    if (pick_notepad > 0) window_hatch(table, pick_notepad);
    // With a draft window set, the notepad stands in for it during editing. In Add's case the
    // field stays 0.
    if (draft_shown) lists.draft_window = notepad;
    window_set_rows(table, notepad, screen_rows);
    window_set_indent(table, notepad, 79);
    window_pop_up(table, notepad, 2, 5, 9, 15, 0);
    const WindowHandle bar = window_open(table);
    window_set_indent(table, bar, 1);
    window_set_rows(table, bar, screen_rows);
    window_pop_up(table, bar, 2, 5, 0, 1, 0);
    lists.list_scroll_bar = bar;
    const WindowHandle instruction = window_open(table);
    window_add_text_copy(table, instruction, draft_shown ? with_draft_text : without_draft_text);
    window_pop_up(table, instruction, 1, 6, 0, 14, 0);
    state.editor.overlay_open = 1;
    state.editor.list_editing = 1;

    const bool escape_allowed = escape == NotepadEscape::allowed;
    const std::string help = string_list_of(help_text);
    int entry = edit_screen_start(lists, state.notepad_cursor);
    bool escaped = false;
    for (bool editing = true; editing;) {
        // Set afresh for each entry, because an edit can leave another value behind:
        // type_new_sentence finds 2 there after Esc.
        state.editor.escape_allowed = escape_allowed ? 1 : 0;
        const pc::KeyCode key = edit_entry(lesson, notepad, entry, help);
        // Only move and end take over step.entry. After refuse and stay the loop opens the same
        // entry again, with a beep in the first case.
        const EditScreenStep step = edit_screen_key(lists, entry, key, draft_shown, escape_allowed);
        switch (step.move) {
            case EditScreenMove::refuse:
                refuse_key();
                break;
            case EditScreenMove::move:
                entry = step.entry;
                break;
            case EditScreenMove::end:
                entry = step.entry;
                // Remembered apart from the entry, since F10 and Esc can both end the screen and
                // the cursor below must tell them apart.
                escaped = key == pc::key_escape;
                editing = false;
                break;
            case EditScreenMove::stay:
                break;
        }
    }
    state.editor.escape_allowed = 0;
    state.editor.list_editing = 0;
    state.editor.overlay_open = 0;
    // Counted again from the lists because editing can fill a new entry or empty an old one. It
    // has to come before the cursor, which uses the new count after Esc.
    state.notepad_count = static_cast<int16_t>(notepad_entries_in_use(lists));
    // With 5 entries in use, Esc leaves the cursor at 5, just past the last one at 4; otherwise it
    // is on the entry where the editing ended.
    state.notepad_cursor = static_cast<int16_t>(escaped ? state.notepad_count : entry);

    // This takes the bar and the instruction opened after it. The notepad belongs to the lesson
    // and was there before, so it is only erased and its handle stays usable.
    lesson_close_from(lesson, bar);
    window_erase(table, notepad);
    state.windows.pick_notepad = pick_notepad;
    lists.list_scroll_bar = scroll_bar;
    lists.draft_window = draft_window;
}

}  // namespace zesta
