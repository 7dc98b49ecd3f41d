// The writing steps' cursors: select_item's start and moves, the pick
// cursor, Add's start and the edit screen's page keys with and without a
// draft window.
#include "writer/draft/notepad_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zesta {
namespace {

// Entries are named idea0, idea1 and so on, and `used` holds indexes whose flag is set to 1.
// Everything else keeps the state of a fresh LessonLists, which the tests read as empty and
// unused.
LessonLists ideas(int count, const std::vector<int>& used) {
    LessonLists lists;
    for (int i = 0; i < count; ++i) list_entry_set(lists.prewriting[i], "idea" + std::to_string(i));
    for (int i : used) lists.prewriting_used[i] = 1;
    return lists;
}

// `count` sentences; `placed` lists the entries in the draft, in order.
LessonLists notepad(int count, const std::vector<int>& placed) {
    LessonLists lists;
    for (int i = 0; i < count; ++i) list_entry_set(lists.notepad[i], "s" + std::to_string(i));
    // Positions are stored from 1, because 0 stands for an entry that is not in the draft. With
    // `placed` {0, 2, 3}, entries 0, 2 and 3 get 1, 2 and 3, and entries 1 and 4 stay free.
    for (std::size_t p = 0; p < placed.size(); ++p) lists.draft_position[placed[p]] = static_cast<uint8_t>(p + 1);
    lists.draft_count = static_cast<int16_t>(placed.size());
    return lists;
}

TEST(NotepadMoves, SelectItemStart) {
    struct Case {
        const char* name;
        int count;
        std::vector<int> used;
        int selected;
        int start;
    };
    // The search begins at the selected idea, pulled back to the last one if it lies past the
    // list, and takes the first unused idea from there. It may go round to index 0 once: with 3
    // and 4 used and 3 selected, it runs off the end and finds 0. When nothing is free the answer
    // is -1, not an index.
    const Case cases[] = {
        {"a new lesson", 5, {}, 0, 0},
        {"the selected idea itself", 5, {}, 3, 3},
        {"past the used ones", 5, {0, 1}, 0, 2},
        {"a selection past the list: the last idea", 3, {}, 7, 2},
        {"wraps once to the first", 5, {3, 4}, 3, 0},
        {"every idea used", 4, {0, 1, 2, 3}, 2, -1},
        {"an empty list", 0, {}, 0, -1},
        {"a full list", 20, {19}, 19, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(select_item_start(ideas(c.count, c.used), c.selected), c.start) << c.name;
    }
    // The list ends at its first empty entry.
    LessonLists gap = ideas(5, {0, 1});
    // Blanking entry 2 cuts the list to entries 0 and 1, both used, so the start is -1 although
    // entries 3 and 4 still hold text.
    gap.prewriting[2].fill('\0');
    EXPECT_EQ(select_item_start(gap, 0), -1);
    EXPECT_EQ(prewriting_entries_in_use(gap), 2);
}

TEST(NotepadMoves, SelectItemMovesStayOnTheList) {
    LessonLists lists = ideas(3, {1});
    // Moving up needs only the index, as 0 is a fixed stop. Moving down needs the lists to see
    // whether the next entry is filled, and at 19, the last of the 20 entries, there is no next
    // one to look at.
    EXPECT_EQ(select_item_up(0), 0);
    EXPECT_EQ(select_item_up(2), 1);
    EXPECT_EQ(select_item_down(lists, 0), 1) << "a used idea can be highlighted";
    EXPECT_EQ(select_item_down(lists, 2), 2) << "not onto the empty entry";
    EXPECT_EQ(select_item_down(ideas(20, {}), 19), 19);
}

TEST(NotepadMoves, PickCursor) {
    struct Case {
        const char* name;
        int count;
        std::vector<int> placed;
        int cursor;
        int settled;
    };
    // Settling pulls the cursor back onto the entries first and only then looks for a free one.
    // With {0, 3, 4} placed and the cursor at 7 of 5 entries, it goes to 4, which is taken, wraps
    // to 0, also taken, and rests on 1.
    const Case cases[] = {
        {"the first free entry", 5, {0, 4}, 0, 1},
        {"stays on a free entry", 5, {0, 4}, 2, 2},
        {"back from past the entries", 5, {0}, 9, 4},
        {"back onto the entries, then wrapping", 5, {0, 3, 4}, 7, 1},
        {"wraps once from the last", 5, {0, 2, 3, 4}, 3, 1},
        {"every entry in the draft", 3, {0, 1, 2}, 0, -1},
        {"no entries", 0, {}, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pick_cursor_settle(notepad(c.count, c.placed), c.cursor, c.count), c.settled) << c.name;
    }
    // Entries 1, 4 and 5 are free here. Moves skip placed entries between free ones, but unlike
    // settling they can come to rest on a placed entry at either end: up from 1 gives 0, and in
    // the four-entry list below, down from 2 gives 3.
    LessonLists lists = notepad(6, {0, 2, 3});
    EXPECT_EQ(pick_cursor_up(lists, 4), 1) << "over the placed entries 3 and 2";
    EXPECT_EQ(pick_cursor_up(lists, 1), 0) << "not past entry 0";
    EXPECT_EQ(pick_cursor_up(lists, 0), 0);
    EXPECT_EQ(pick_cursor_down(lists, 1, 6), 4);
    EXPECT_EQ(pick_cursor_down(lists, 5, 6), 5) << "no next entry";
    EXPECT_EQ(pick_cursor_down(notepad(4, {0, 3}), 2, 4), 3) << "the last entry even in the draft";
}

TEST(NotepadMoves, AddStartsOnTheLastFreeEntry) {
    // The scan runs from the last entry down: 4 is in the draft, so 3 is taken. If it finds no
    // free entry it gives the count, the index of the empty entry after the last one, which is why
    // a full draft of five gives 5 and an empty notepad gives 0.
    EXPECT_EQ(add_cursor_start(notepad(5, {0, 4}), 5), 3);
    EXPECT_EQ(add_cursor_start(notepad(5, {0, 1, 2, 3, 4}), 5), 5);
    EXPECT_EQ(add_cursor_start(notepad(5, {1, 2, 3, 4}), 5), 5) << "entry 0 is not looked at";
    EXPECT_EQ(add_cursor_start(notepad(0, {}), 0), 0);
}

TEST(NotepadMoves, EditScreenStart) {
    // A wanted entry that is already in the draft is passed over, so 0 becomes 2, while a free one
    // is kept. Entry 19 of a full list is placed and has nothing after it, so the search falls
    // back to the first free entry, 2.
    EXPECT_EQ(edit_screen_start(notepad(5, {0, 1}), 0), 2);
    EXPECT_EQ(edit_screen_start(notepad(5, {0, 1}), 3), 3);
    EXPECT_EQ(edit_screen_start(notepad(5, {0, 1}), 5), 5) << "the empty entry after the last";
    EXPECT_EQ(edit_screen_start(notepad(20, {0, 1, 19}), 19), 2) << "at 20: the first free entry";
}

TEST(NotepadMoves, EditScreenPageKeys) {
    using pc::KeyCode;
    struct Case {
        const char* name;
        int count;
        std::vector<int> placed;
        int entry;
        KeyCode key;
        bool draft_shown;
        bool escape_allowed;
        EditScreenMove move;
        int to;
    };
    // Free entries are 1 and 4, and index 5 is the empty one after the last of five. Without a
    // draft window the page keys skip placed entries, so 4 goes up to 1 and 1 goes down to 4; with
    // one they step by a single entry.
    const std::vector<int> some = {0, 2, 3};
    const Case cases[] = {
        {"PgUp at 0", 5, {}, 0, pc::key_page_up, true, false, EditScreenMove::refuse, 0},
        {"PgUp with a draft window: every entry", 5, some, 4, pc::key_page_up, true, false, EditScreenMove::move, 3},
        {"PgUp without: over placed entries", 5, some, 4, pc::key_page_up, false, false, EditScreenMove::move, 1},
        {"PgUp without: none left", 5, {0, 1}, 2, pc::key_page_up, false, false, EditScreenMove::refuse, 2},
        {"PgDn with a draft window", 5, some, 1, pc::key_page_down, true, false, EditScreenMove::move, 2},
        {"PgDn without: over placed entries", 5, some, 1, pc::key_page_down, false, false, EditScreenMove::move, 4},
        {"PgDn past the last: the new entry", 5, some, 4, pc::key_page_down, false, false, EditScreenMove::move, 5},
        {"PgDn on an empty entry", 5, some, 5, pc::key_page_down, false, false, EditScreenMove::refuse, 5},
        {"PgDn to 20 ends", 20, {}, 19, pc::key_page_down, true, false, EditScreenMove::end, 20},
        {"PgUp from the new empty entry", 5, some, 5, pc::key_page_up, false, false, EditScreenMove::move, 4},
        {"F10 ends", 5, some, 4, pc::key_f10, false, false, EditScreenMove::end, 4},
        {"Enter ends", 5, some, 4, pc::key_enter, false, false, EditScreenMove::end, 4},
        {"Esc refused unless allowed", 5, some, 4, pc::key_escape, false, false, EditScreenMove::refuse, 4},
        {"Esc allowed", 5, some, 4, pc::key_escape, false, true, EditScreenMove::end, 4},
        {"F10 on the new empty entry", 5, some, 5, pc::key_f10, false, true, EditScreenMove::end, 5},
        {"another key", 5, some, 4, pc::key_f2, false, false, EditScreenMove::stay, 4},
    };
    // The entry is checked along with the move because a refused or ignored key must leave it as
    // it was. PgUp from 2 with 0 and 1 placed is refused and stays at 2, where pick_cursor_up
    // would have stopped on entry 0.
    for (const Case& c : cases) {
        EditScreenStep step = edit_screen_key(notepad(c.count, c.placed), c.entry, c.key, c.draft_shown, c.escape_allowed);
        EXPECT_EQ(step.move, c.move) << c.name;
        EXPECT_EQ(step.entry, c.to) << c.name;
    }
}

TEST(NotepadMoves, EditScreenRefusesToLeaveAGap) {
    LessonLists lists = notepad(5, {0, 2});
    lists.notepad[2].fill('\0');  // emptied while in the draft
    lists.notepad[3].fill('\0');  // emptied with entry 4 after it
    // A draft window and an allowed Esc are passed in so that neither of those rules can cause the
    // refusal; only the emptied entry can.
    for (pc::KeyCode key : {pc::key_page_up, pc::key_page_down, pc::key_f10, pc::key_enter, pc::key_escape}) {
        EXPECT_EQ(edit_screen_key(lists, 2, key, true, true).move, EditScreenMove::refuse) << key;
        EXPECT_EQ(edit_screen_key(lists, 3, key, true, true).move, EditScreenMove::refuse) << key;
    }
    // With entry 4 blank as well, nothing filled follows entry 3, so leaving it empty makes no gap
    // there.
    lists.notepad[4].fill('\0');
    lists.notepad[3].fill('\0');
    EXPECT_EQ(edit_screen_key(lists, 3, pc::key_page_up, true, false).move, EditScreenMove::move)
        << "the last entry may be emptied";
    // Counting stops at the first empty entry. Entry 2 was blanked above, so only 0 and 1 count.
    EXPECT_EQ(notepad_entries_in_use(lists), 2);
}

}  // namespace
}  // namespace zesta
