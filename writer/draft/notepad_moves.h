#pragma once
// Where the writing steps' cursors go, as pure functions over the lesson's
// lists: the idea the selection of "select write" starts on, the pick
// screen's notepad cursor, the entry Add starts on, and the Writing Notepad
// edit screen's page keys. The screens draw what these decide.
#include "lib/lists/lesson_lists.h"
#include "platform/bios/bios.h"

namespace zesta {

// The usable entries of either list (0 to 19) end at the first empty one.
constexpr int usable_entries = 20;
int prewriting_entries_in_use(const LessonLists& lists);
int notepad_entries_in_use(const LessonLists& lists);

// The idea the selection starts on: the selected one, or the last idea
// when it lies past the list, then on past used ideas, wrapping once to
// the first. -1 when every idea is used or the list is empty.
int select_item_start(const LessonLists& lists, int selected_item);
// Up (not above the first idea) and Down (not onto an empty entry).
int select_item_up(int entry);
int select_item_down(const LessonLists& lists, int entry);

// The pick screen's cursor before each redraw: back onto the entries in use
// (0 to notepad_count - 1), then on to the first that is not in the draft,
// wrapping once to entry 0. -1 when all of them are in the draft.
int pick_cursor_settle(const LessonLists& lists, int cursor, int notepad_count);
// Up: one entry and on over sentences in the draft, not past entry 0.
int pick_cursor_up(const LessonLists& lists, int cursor);
// Down: one entry and on over sentences in the draft while a next entry
// (below notepad_count) exists.
int pick_cursor_down(const LessonLists& lists, int cursor, int notepad_count);

// Add's start on the Writing Notepad: the last entry not in the draft,
// from notepad_count - 1 down to 1, or notepad_count when there is none.
int add_cursor_start(const LessonLists& lists, int notepad_count);

// The Writing Notepad edit screen. `draft_shown`: a draft window is set
// (F4 of the pick screen); without one (Add) the page keys pass over the
// sentences already in the draft.
int edit_screen_start(const LessonLists& lists, int cursor);

enum class EditScreenMove { stay, move, end, refuse };
struct EditScreenStep {
    EditScreenMove move = EditScreenMove::stay;
    int entry = 0;  // the entry the screen goes on with (or ends on)
};
// What the key that ended entry's box does. Refused (a beep): PgUp at the
// first entry or with no entry before it to go to, PgDn on an empty entry,
// Esc unless allowed, and any key that would leave the entry empty while it
// is in the draft or a later entry is filled (a gap would cut the notepad
// there and a later Add would write over a sentence).
EditScreenStep edit_screen_key(const LessonLists& lists, int entry, pc::KeyCode key,
                               bool draft_shown, bool escape_allowed);

}  // namespace zesta
