// One step of the pre-writing list editor: the key table, the ends of the
// list, gaps and entries already written about.
#include "writer/sections/prewriting_list_step.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zesta {
namespace {

// A list whose entries listed are filled (and those in used written about).
LessonLists list_of(std::initializer_list<int> filled, std::initializer_list<int> used = {}) {
    // Entries outside filled stay as LessonLists starts them, so leaving out an index makes a gap.
    // The used flags are set separately from the texts: an index in used has to appear in filled
    // too if the entry is to count as both filled and written about.
    LessonLists lists;
    for (int i : filled) list_entry_set(lists.prewriting[static_cast<std::size_t>(i)], "idea");
    for (int i : used) lists.prewriting_used[static_cast<std::size_t>(i)] = 1;
    return lists;
}

// Gives entries 0 to count - 1 distinct texts, with no gap among them. count isn't checked against
// the size of the list, so a caller must keep it within 20, the fullest list used here.
LessonLists first_filled(int count) {
    LessonLists lists;
    for (int i = 0; i < count; ++i)
        list_entry_set(lists.prewriting[static_cast<std::size_t>(i)], "idea " + std::to_string(i));
    return lists;
}

// Runs one step per row from the given entry and compares all three parts of the result. The same
// key is tried on filled entries, on the empty entry after the list and on a gap, because its
// outcome depends on which of these it meets.
TEST(PrewritingListStep, EachKeyOfTheTable) {
    const LessonLists three = first_filled(3);
    const LessonLists gap = list_of({0, 2});  // entry 1 empty before a filled one
    const LessonLists used = list_of({0, 1, 2, 3}, {1, 2});
    const LessonLists full = first_filled(20);
    // Entries 17, 18 and 19 are flagged, so Enter on 16 finds no free entry behind it and has to
    // come out at 20 rather than stop on a used one.
    const LessonLists used_to_end = [] {
        LessonLists lists = first_filled(20);
        for (int i = 17; i < 20; ++i) lists.prewriting_used[static_cast<std::size_t>(i)] = 1;
        return lists;
    }();
    struct Case {
        const char* name;
        // A reference, so rows can share a list without copying it. The row that passes
        // first_filled(0) directly works because brace-initialising an aggregate keeps the
        // temporary alive as long as the array; a constructor taking the reference would leave it
        // dangling.
        const LessonLists& lists;
        int entry;
        pc::KeyCode key;
        // 20 is one past the last entry, so it must not be used as an index; the rows that expect
        // it expect leave as well.
        int after;
        // No row expects both flags. A refused key leaves the entry where it was.
        bool refused, leave;
    };
    // The empty entry decides much here. On entry 3 of three, nothing filled follows, so Up and
    // F10 are accepted and PgDn is refused. On entry 1 of gap, entry 2 is filled, so F10, PgUp and
    // Down are all refused.
    const Case cases[] = {
        {"Enter goes on", three, 1, pc::key_enter, 2, false, false},
        {"Enter on the empty entry after the list", three, 3, pc::key_enter, 4, false, false},
        {"Enter passes entries written about", used, 0, pc::key_enter, 3, false, false},
        {"Enter on entry 19 fills the list", full, 19, pc::key_enter, 20, false, true},
        {"Enter past used entries stops at 20", used_to_end, 16, pc::key_enter, 20, false, true},
        {"F10 after the list", three, 3, pc::key_f10, 3, false, true},
        {"F10 on a filled entry", three, 1, pc::key_f10, 1, false, true},
        {"F10 on a gap", gap, 1, pc::key_f10, 1, true, false},
        {"PgUp", three, 2, pc::key_page_up, 1, false, false},
        {"Up", three, 3, pc::key_up, 2, false, false},
        {"PgUp at entry 0", three, 0, pc::key_page_up, 0, true, false},
        {"Up at entry 0", first_filled(0), 0, pc::key_up, 0, true, false},
        {"PgUp on a gap", gap, 1, pc::key_page_up, 1, true, false},
        {"PgDn", three, 1, pc::key_page_down, 2, false, false},
        {"Down onto the empty entry", three, 2, pc::key_down, 3, false, false},
        {"PgDn on an empty entry", three, 3, pc::key_page_down, 3, true, false},
        {"Down on a gap", gap, 1, pc::key_down, 1, true, false},
        {"PgDn on entry 19 fills the list", full, 19, pc::key_page_down, 20, false, true},
        {"Up on entry 19", full, 19, pc::key_up, 18, false, false},
        {"another key", three, 1, pc::key_f2, 1, false, false},
        {"a letter", three, 1, 'a', 1, false, false},
    };
    // The trace puts the row's name into a failure message, and EXPECT rather than ASSERT lets the
    // remaining rows run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListStepResult result = prewriting_list_step(c.lists, c.entry, c.key);
        EXPECT_EQ(result.entry, c.after);
        EXPECT_EQ(result.refused, c.refused);
        EXPECT_EQ(result.leave, c.leave);
    }
}

// Checks the entry a step begins on, which can differ from the saved one, and how used entries are
// passed over.
TEST(PrewritingListStep, WhereAStepStarts) {
    const LessonLists empty;
    const LessonLists three = first_filled(3);
    const LessonLists used = list_of({0, 1, 2}, {0, 1});
    const LessonLists all_used = [] {
        LessonLists lists = first_filled(20);
        lists.prewriting_used.fill(1);
        return lists;
    }();
    struct Case {
        const char* name;
        const LessonLists& lists;
        int entry;
        ListMode mode;
        int start;
    };
    // Entry 20 restarts at 0 in both modes. They differ on the empty entry 3 of three: editing
    // stays there to take a new text, viewing falls back to 2. With an empty list there is no
    // entry to fall back to, so viewing stays on 0.
    const Case cases[] = {
        {"edit: on the empty entry after the list", three, 3, ListMode::edit, 3},
        {"edit: a full list starts again at 0", three, 20, ListMode::edit, 0},
        {"view: an empty entry gives way", three, 3, ListMode::view, 2},
        {"view: a filled entry stays", three, 1, ListMode::view, 1},
        {"view: an empty list stays on 0", empty, 0, ListMode::view, 0},
        {"view: a full list starts on 0", three, 20, ListMode::view, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prewriting_step_entry(c.lists, c.entry, c.mode), c.start);
    }
    // Entries 0 and 1 are used, so the search from 0 ends on 2, and a search that starts on the
    // free entry 2 doesn't move. With every entry used, the result is the capacity, which callers
    // have to test for before indexing.
    EXPECT_EQ(prewriting_skip_used(used, 0), 2);
    EXPECT_EQ(prewriting_skip_used(used, 2), 2);
    EXPECT_EQ(prewriting_skip_used(all_used, 0), prewriting_capacity);
}

// The filled count is the length of the unbroken run from entry 0: with 0, 1 and 3 filled it is 2,
// since entry 2 ends the run.
TEST(PrewritingListStep, CountsAndClamps) {
    EXPECT_EQ(prewriting_filled_count(LessonLists{}), 0);
    EXPECT_EQ(prewriting_filled_count(first_filled(7)), 7);
    EXPECT_EQ(prewriting_filled_count(list_of({0, 1, 3})), 2);
    EXPECT_EQ(prewriting_filled_count(first_filled(20)), 20);
    // Pairs of input and expected result, with values on both sides of the limits 0 and 20.
    const int numbers[][2] = {{-3, 0}, {0, 0}, {3, 3}, {20, 20}, {21, 20}, {99, 20}};
    for (const auto& n : numbers) EXPECT_EQ(prewriting_required_clamp(n[0]), n[1]) << n[0];
}

}  // namespace
}  // namespace zesta
