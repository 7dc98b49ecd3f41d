/*
 * Works out which list entry a cursor lands on, and what a key does on the edit screen, by reading
 * the lesson's lists and changing nothing. An entry is empty when its first character is null, and
 * in the draft when its draft_position is not 0. The pick screen's up and down moves can stop on a
 * sentence already in the draft; pick_cursor_settle then finds a free one, so it has to run after
 * them.
 */
#include "writer/draft/notepad_moves.h"

#include "platform/bios/bios.h"

namespace zesta {
namespace {

template <std::size_t N, std::size_t S>
int entries_before_empty(const std::array<std::array<char, N>, S>& list) {
    // The bound is tested before the entry is read, so a full list gives 20 without looking at
    // entry 20.
    int count = 0;
    while (count < usable_entries && list[count][0] != '\0') ++count;
    return count;
}

bool in_draft(const LessonLists& lists, int entry) { return lists.draft_position[entry] != 0; }
bool filled(const LessonLists& lists, int entry) { return lists.notepad[entry][0] != '\0'; }

bool filled_after(const LessonLists& lists, int entry) {
    for (int later = entry + 1; later <= list_last_index; ++later) {
        if (filled(lists, later)) return true;
    }
    return false;
}

}  // namespace

int prewriting_entries_in_use(const LessonLists& lists) { return entries_before_empty(lists.prewriting); }
int notepad_entries_in_use(const LessonLists& lists) { return entries_before_empty(lists.notepad); }

int select_item_start(const LessonLists& lists, int selected_item) {
    int ideas = prewriting_entries_in_use(lists);
    if (ideas == 0) return -1;
    int entry = selected_item < 0 ? 0 : (selected_item >= ideas ? ideas - 1 : selected_item);
    // Two ends are needed because the search may start in the middle: with 5 ideas and a start at
    // 3 it tries 3 and 4, reaches the first end, then tries 0 to 4 before it gives up with -1.
    for (int ends_reached = 0; ends_reached < 2;) {
        if (!lists.prewriting_used[entry]) return entry;
        if (++entry == ideas) {
            ++ends_reached;
            entry = 0;
        }
    }
    return -1;
}

int select_item_up(int entry) { return entry > 0 ? entry - 1 : 0; }

int select_item_down(const LessonLists& lists, int entry) {
    int next = entry + 1;
    return next < usable_entries && lists.prewriting[next][0] != '\0' ? next : entry;
}

int pick_cursor_settle(const LessonLists& lists, int cursor, int notepad_count) {
    if (notepad_count <= 0) return -1;
    if (cursor >= notepad_count) cursor = notepad_count - 1;
    if (cursor < 0) cursor = 0;
    // With 4 entries and a cursor of 6, the search starts at 3 and goes on to 0, 1 and 2.
    for (int step = 0; step < notepad_count; ++step) {
        int entry = (cursor + step) % notepad_count;
        if (!in_draft(lists, entry)) return entry;
    }
    return -1;
}

int pick_cursor_up(const LessonLists& lists, int cursor) {
    if (cursor <= 0) return 0;
    --cursor;
    while (cursor > 0 && in_draft(lists, cursor)) --cursor;
    return cursor;
}

int pick_cursor_down(const LessonLists& lists, int cursor, int notepad_count) {
    if (cursor + 1 >= notepad_count) return cursor;
    // With 4 entries, 2 and 3 in the draft and the cursor on 1, this stops on 3, although that one
    // is in the draft too.
    ++cursor;
    while (in_draft(lists, cursor) && cursor + 1 < notepad_count) ++cursor;
    return cursor;
}

int add_cursor_start(const LessonLists& lists, int notepad_count) {
    for (int entry = notepad_count - 1; entry >= 1; --entry) {
        if (!in_draft(lists, entry)) return entry;
    }
    return notepad_count;
}

int edit_screen_start(const LessonLists& lists, int cursor) {
    int entry = cursor < 0 ? 0 : cursor;
    while (entry < usable_entries && in_draft(lists, entry)) ++entry;
    if (entry < usable_entries) return entry;
    // Nothing is free from the cursor on, so the search starts again at the top. With all 20 in
    // the draft the result is 20, one past the last usable entry.
    for (entry = 0; entry < usable_entries && in_draft(lists, entry); ++entry) {
    }
    return entry;
}

EditScreenStep edit_screen_key(const LessonLists& lists, int entry, pc::KeyCode key,
                               bool draft_shown, bool escape_allowed) {
    const EditScreenStep refused{EditScreenMove::refuse, entry};
    const bool leaves_gap = !filled(lists, entry) && (in_draft(lists, entry) || filled_after(lists, entry));
    switch (key) {
        case pc::key_page_up: {
            if (entry == 0 || leaves_gap) return refused;
            int previous = entry - 1;
            while (!draft_shown && previous >= 0 && in_draft(lists, previous)) --previous;
            if (previous < 0) return refused;
            return {EditScreenMove::move, previous};
        }
        case pc::key_page_down: {
            // leaves_gap needs an empty entry, so this test already covers it for PgDn.
            if (!filled(lists, entry)) return refused;
            int next = entry + 1;
            while (!draft_shown && next < usable_entries && in_draft(lists, next)) ++next;
            // From entry 19 next becomes 20, which ends the screen and is returned as its entry;
            // passing over drafted sentences up to the end of the list does the same.
            return {next >= usable_entries ? EditScreenMove::end : EditScreenMove::move, next};
        }
        case pc::key_escape:
            if (!escape_allowed || leaves_gap) return refused;
            return {EditScreenMove::end, entry};
        case pc::key_enter:
        case pc::key_f10:
            if (leaves_gap) return refused;
            return {EditScreenMove::end, entry};
        default:
            return {EditScreenMove::stay, entry};
    }
}

}  // namespace zesta
