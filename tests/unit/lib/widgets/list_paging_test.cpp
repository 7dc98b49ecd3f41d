// Which entries the notebook and notepad views put on their page, and the
// pointer menu's moves, as tables.
#include "lib/lists/list_paging.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/menu/pointer_menu.h"

namespace zesta {
namespace {

// Count must not exceed list_slots, as the loop indexes without a check.
std::array<bool, list_slots> filled_first(int count) {
    std::array<bool, list_slots> filled{};
    for (int i = 0; i < count; ++i) filled[static_cast<std::size_t>(i)] = true;
    return filled;
}

TEST(NotebookPaging, LastEntryAndPageStart) {
    struct Case {
        int filled, highlight, rows, last, start;
    };
    // Two of the rows hold no entries, so the start is last - (rows - 2) + 1, held at 0 or above
    // and never past the highlight: 21 filled in 5 rows gives 20 - 3 + 1 = 18. The last entry is
    // the final filled one unless the highlight stands on the empty slot after it.
    const Case cases[] = {
        {0, 0, 8, 0, 0},    // an empty list: its one empty entry
        {5, 5, 8, 5, 0},    // on the empty entry after the list, all on one page
        {9, 2, 8, 8, 2},    // the page ends at the last entry but must show the highlight
        {9, 8, 8, 8, 3},    // six rows of entries: 3 to 8
        {9, 9, 8, 9, 4},    // the slot after the list pushes the page on by one
        {21, 20, 5, 20, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filled << " filled, highlight " << c.highlight);
        const int last = notebook_last(filled_first(c.filled), c.highlight);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(notebook_page_start(last, c.rows, c.highlight), c.start);
    }
}

TEST(NotepadPaging, DraftSentencesAreSkippedUnlessEditing) {
    struct Case {
        const char* name;
        int filled;
        std::initializer_list<int> in_draft;
        int list_editing, extra, highlight, rows, last, start;
    };
    // Without list editing the page holds rows - 1 entries, counted back from last. In 9 rows, 14
    // back to 7 makes eight; with 9, 10 and 11 in the draft the count skips them and reaches back
    // to 4. The in_draft lists stay valid only as long as this array does, so a Case must not be
    // kept beyond it.
    const Case cases[] = {
        {"empty", 0, {}, 0, 0, 0, 9, 0, 0},
        {"short list", 5, {}, 0, 0, 5, 9, 5, 0},
        {"long list: page ends on the new slot", 14, {}, 0, 0, 14, 9, 14, 7},
        {"draft sentences below the page change nothing", 14, {0, 3, 4}, 0, 0, 14, 9, 14, 7},
        {"editing: all listed, one more slot", 14, {0, 3, 4}, 1, 0, 14, 9, 15, 7},
        {"editing without a draft window", 14, {}, 0, 1, 14, 9, 15, 8},
        {"highlight above the page", 14, {}, 0, 0, 2, 9, 14, 2},
        {"draft sentences on the page are not counted", 14, {9, 10, 11}, 0, 0, 14, 9, 14, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotepadListing listing;
        listing.filled = filled_first(c.filled);
        for (int i : c.in_draft) listing.in_draft[static_cast<std::size_t>(i)] = true;
        listing.list_editing = c.list_editing;
        const int last = notepad_last(listing, c.extra);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(notepad_page_start(listing, last, c.rows, c.highlight), c.start);
    }
}

TEST(NotepadPaging, TheListingNeverReachesPastTheSlots) {
    NotepadListing listing;
    listing.filled.fill(true);
    listing.list_editing = 1;
    // With every slot filled, list_editing and extra together carry last two past list_last_index.
    // The page start must still be bounded: five entries from list_slots - 5 end on the final
    // slot, list_slots - 1.
    const int last = notepad_last(listing, 1);
    EXPECT_EQ(last, list_last_index + 2);
    EXPECT_EQ(notepad_page_start(listing, last, 5, last), list_slots - 5);
}

// A menu of eight lines in five rows, as the tests below use it.
constexpr int menu_lines = 8;
constexpr int menu_rows = 5;
// Passed to pointer_menu_down to tell it whether a row still lies on the page; rows count from 0,
// so row 4 fits and row 5 does not.
bool fits(int row) { return row < menu_rows; }

TEST(PointerMenuMoves, UpAndDownAtTheEndsChangeNothing) {
    MenuState top;
    EXPECT_EQ(pointer_menu_up(top), MenuMove::none);
    EXPECT_EQ(top.current, 0);
    // The fields are current, pointer_row and first_shown, and current must equal the sum of the
    // other two: here 7 = 4 + 3.
    MenuState bottom{menu_lines - 1, menu_rows - 1, menu_lines - menu_rows};
    EXPECT_EQ(pointer_menu_down(bottom, menu_lines, fits), MenuMove::none);
    EXPECT_EQ(bottom.current, menu_lines - 1);
    EXPECT_EQ(bottom.first_shown, menu_lines - menu_rows);
}

TEST(PointerMenuMoves, FiveDownsInFiveRowsScrollOnce) {
    MenuState state;
    MenuMove moves[5];
    // The first four moves take the pointer from row 0 to row 4, where only the old row needs
    // clearing. The fifth would need row 5, so the page scrolls instead and the pointer stays on
    // row 4.
    for (MenuMove& move : moves) move = pointer_menu_down(state, menu_lines, fits);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(moves[i], MenuMove::clear_old_row);
    EXPECT_EQ(moves[4], MenuMove::redraw);
    EXPECT_EQ(state.current, 5);
    EXPECT_EQ(state.first_shown, 1);
    EXPECT_EQ(state.pointer_row, menu_rows - 1);
    // And back up past the top of the page.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pointer_menu_up(state), MenuMove::clear_old_row);
    EXPECT_EQ(pointer_menu_up(state), MenuMove::redraw);
    EXPECT_EQ(state.first_shown, 0);
    EXPECT_EQ(state.pointer_row, 0);
}

TEST(PointerMenuMoves, LetterJumps) {
    struct Case {
        const char* name;
        std::string firsts;  // each line's first character
        int from, first_shown;
        int key;
        MenuMove move;
        int current, new_first_shown;
    };
    const Case cases[] = {
        {"a finds the next A", "ABA", 0, 0, 'a', MenuMove::redraw, 2, 0},
        {"A again wraps back", "ABA", 2, 0, 'A', MenuMove::redraw, 0, 0},
        {"a small first letter is never reached", "AbA", 0, 0, 'b', MenuMove::none, 0, 0},
        {"nothing matches", "ABC", 1, 0, 'z', MenuMove::none, 1, 0},
        {"the current line counts last", "AB", 0, 0, 'a', MenuMove::redraw, 0, 0},
        {"a line below the page scrolls it", "ABCDEFGH", 0, 0, 'H', MenuMove::redraw, 7, 3},
        {"a line above the page scrolls back", "ABCDEFGH", 7, 3, 'B', MenuMove::redraw, 1, 1},
        {"a function key is no letter", "ABC", 0, 0, 316, MenuMove::none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuState state{c.from, c.from - c.first_shown, c.first_shown};
        const int lines = static_cast<int>(c.firsts.size());
        const MenuMove move = pointer_menu_letter(
            state, c.key, [&](int i) { return c.firsts[static_cast<std::size_t>(i)]; }, lines,
            menu_rows);
        EXPECT_EQ(move, c.move);
        EXPECT_EQ(state.current, c.current);
        EXPECT_EQ(state.first_shown, c.new_first_shown);
        // After a jump, or none, the pointer row must still be the current line less the first
        // shown, or the pointer would be drawn beside another line.
        EXPECT_EQ(state.pointer_row, c.current - c.new_first_shown);
    }
}

}  // namespace
}  // namespace zesta
