// The list views drawn on the headless screen: what lands on the page (the
// dump lines), what is left alone, and the book's one-row scrolling.
#include <algorithm>
#include <string>
#include <vector>

#include "lib/editbox/editbox.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "platform/video/video.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

std::string screen_pixels() {
    return std::string(reinterpret_cast<const char*>(pc::framebuffer()), 640 * 480);
}

bool has_line(const TextWindow& window, const std::string& line) {
    return std::find(window.dump_extra.begin(), window.dump_extra.end(), line) !=
           window.dump_extra.end();
}

class ListViews : public ScreenTest {
  protected:
    // An empty window of the given rows shown in place.
    WindowHandle shown_window(int rows, int indent, const char* title, int horizontal,
                              int vertical, int background, int text_colour) {
        WindowHandle handle = window_open(table);
        window_set_indent(table, handle, indent);
        if (title) window_set_title(table, handle, title);
        window_set_rows(table, handle, rows);
        window_show(table, handle, horizontal, vertical, background, text_colour, 0);
        return handle;
    }
    // The pre-writing layout: scroll bar at the right, the box beside it.
    WindowHandle notebook_box(int rows) {
        lists.list_scroll_bar = shown_window(rows, 1, nullptr, 2, 5, 0, 7);
        return shown_window(rows, 0, "Ideas", 1, 5, 15, 0);
    }
    void fill_draft(int count, int first_place_entry = 0) {
        for (int i = 0; i < count; ++i) {
            list_entry_set(lists.notepad[static_cast<std::size_t>(i)],
                           "Sentence number " + std::to_string(i) + " of the draft.");
            lists.draft_position[static_cast<std::size_t>(i)] =
                static_cast<uint8_t>(i >= first_place_entry ? i - first_place_entry + 1 : 0);
        }
        lists.draft_count = static_cast<int16_t>(count - first_place_entry);
    }
    const TextWindow& window(WindowHandle handle) { return *table.window(handle); }

    LessonLists lists;
};

TEST_F(ListViews, AnEmptyPrewritingListShowsOneHighlightedRowAndAOneUnitBar) {
    WindowHandle box = notebook_box(8);
    const int y = notebook_view(table, lists, box, 0, 1);
    EXPECT_EQ(window(box).dump_extra,
              (std::vector<std::string>{"shown 0-0 mark 0", "row 0 \"\""}));
    EXPECT_TRUE(has_line(window(lists.list_scroll_bar), "bar 0-0 of 1 at 0"));
    // The bar of the highlight (the background's twin) fills the returned row.
    const TextWindow& w = window(box);
    EXPECT_GT(count(w.background ^ 8, w.x1 + 20, y + 4, w.x2 - 40, y + 12), 1000);
    // The one unit is the scroll bar's whole height: no background is left
    // inside it, and the current entry's yellow pattern lies over it.
    const TextWindow& bar = window(lists.list_scroll_bar);
    EXPECT_EQ(count(bar.background, bar.x1 + 4, bar.y1 + 4, bar.x2 - 6, bar.y2 - 6), 0);
    EXPECT_GT(count(14, bar.x1 + 4, bar.y1 + 4, bar.x2 - 6, bar.y2 - 6), 100);
}

TEST_F(ListViews, MovingInsideThePageWithoutABarDrawsNothing) {
    for (int i = 0; i < 9; ++i)
        list_entry_set(lists.prewriting[static_cast<std::size_t>(i)], "idea " + std::to_string(i));
    WindowHandle box = notebook_box(8);
    lists.list_scroll_bar = 0;  // the bar window is drawn on every call
    const int first = notebook_view(table, lists, box, -3, 0);
    const std::string page = screen_pixels();
    const int second = notebook_view(table, lists, box, -5, 0);
    EXPECT_EQ(screen_pixels(), page);
    EXPECT_EQ(second - first, static_cast<int>(2 * table.cell_height));
    // With a bar the page is drawn again.
    notebook_view(table, lists, box, 5, 1);
    EXPECT_NE(screen_pixels(), page);
    // Outside the remembered page it is drawn again even without a bar.
    window_hatch(table, box);
    notebook_view(table, lists, box, -3, 0);
    EXPECT_EQ(screen_pixels(), page);
}

TEST_F(ListViews, TheNotebookPictureLiesOverTheFirstRule) {
    WindowHandle box = notebook_box(8);
    notebook_view(table, lists, box, 0, 1);
    const TextWindow& w = window(box);
    // The solid rule crosses the picture's second-last row, which is the
    // white page of the notebook from its third to its 35th column.
    const int picture_x = static_cast<int>(static_cast<float>(w.x1) + table.cell_width);
    const int rule_y = static_cast<int>(static_cast<float>(w.y1) + table.cell_height / 2 - 3 +
                                        2 * table.cell_height);
    ASSERT_EQ(rule_y, w.y1 + 5 + 34);
    EXPECT_EQ(count(15, picture_x + 3, rule_y, picture_x + 35, rule_y), 33);
}

TEST_F(ListViews, UsedIdeasAreShadedUnlessTheListIsOnlyViewed) {
    for (int i = 0; i < 3; ++i)
        list_entry_set(lists.prewriting[static_cast<std::size_t>(i)], "idea " + std::to_string(i));
    lists.prewriting_used[1] = 1;
    WindowHandle box = notebook_box(8);
    notebook_view(table, lists, box, 0, 1);
    EXPECT_TRUE(has_line(window(box), "row 1 \"idea 1\" used"));
    window_hatch(table, box);
    lists.prewriting_view_only = true;
    notebook_view(table, lists, box, 0, 1);
    EXPECT_TRUE(has_line(window(box), "row 1 \"idea 1\""));
}

// The shading of a highlighted used idea stays on its bar: the column just
// right of the bar keeps the page's colour.
TEST_F(ListViews, AHighlightedUsedIdeaIsShadedOnlyOnItsBar) {
    list_entry_set(lists.prewriting[0], "idea 0");
    lists.prewriting_used[0] = 1;
    WindowHandle box = notebook_box(8);
    const int y = notebook_view(table, lists, box, 0, 1);
    const TextWindow& w = window(box);
    const int left = static_cast<int>(static_cast<float>(w.x1) + table.cell_width);
    const int bar_right =
        left + static_cast<int>(static_cast<float>(w.x2 - w.x1) - 2 * table.cell_width);
    const int row_bottom = static_cast<int>(static_cast<float>(y) + table.cell_height) - 1;
    EXPECT_GT(count(w.background ^ 8, bar_right - 8, y + 2, bar_right, row_bottom), 20);
    EXPECT_EQ(count(w.background ^ 8, bar_right + 1, y + 1, bar_right + 1, row_bottom), 0);
}

TEST_F(ListViews, DraftSentencesAreHiddenFromTheNotepadUnlessEditingWithADraftWindow) {
    struct Case {
        int list_editing;
        bool draft_window;
        bool listed;
    };
    const Case cases[] = {{0, false, false}, {0, true, false}, {1, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "editing " << c.list_editing << ", draft window "
                                        << c.draft_window);
        start(Program::writer, "");
        lists = LessonLists{};
        fill_draft(4);
        lists.draft_position = {};
        lists.draft_position[2] = 1;
        lists.draft_count = 1;
        lists.list_scroll_bar = shown_window(9, 1, nullptr, 2, 5, 0, 9);
        WindowHandle box = shown_window(9, 0, "Writing Notepad", 1, 5, 9, 15);
        lists.draft_window = c.draft_window ? box : 0;
        edit_box_settings().list_editing = static_cast<int16_t>(c.list_editing);
        notepad_view(table, lists, box, 1, 1);
        EXPECT_EQ(has_line(window(box), "row 2 \"Sentence number 2 of the draft.\""), c.listed);
        EXPECT_TRUE(has_line(window(box), "row 3 \"Sentence number 3 of the draft.\""));
        EXPECT_EQ(edit_box_settings().list_editing, c.list_editing);  // put back
    }
}

TEST_F(ListViews, ALongNotepadShowsArrowsAndTheNewEntrysPlace) {
    fill_draft(14);
    lists.draft_position = {};
    lists.draft_count = 0;
    lists.list_scroll_bar = shown_window(6, 1, nullptr, 2, 5, 0, 9);
    WindowHandle box = shown_window(6, 0, "Writing Notepad", 1, 5, 9, 15);
    notepad_view(table, lists, box, 5, 1);
    const std::vector<std::string>& dump = window(box).dump_extra;
    ASSERT_EQ(dump.size(), 6u);
    EXPECT_EQ(dump[0], "shown 5-9 mark 5");
    EXPECT_EQ(dump[1], "row 5 \"Sentence number 5 of the draft.\" up");
    EXPECT_EQ(dump[5], "row 9 \"Sentence number 9 of the draft.\" down");
    // At the end of the list the page ends on the place of a new entry.
    window_hatch(table, box);
    notepad_view(table, lists, box, 14, 1);
    EXPECT_EQ(window(box).dump_extra.front(), "shown 10-13 mark 14");
    EXPECT_EQ(window(box).dump_extra.back(), "row 14 \"\" new");
}

TEST_F(ListViews, ALongDraftScrollsOneRowAtATimeToTheHighlight) {
    fill_draft(14);
    lists.book_scroll_bar = shown_window(9, 1, nullptr, 2, 6, 0, 7);
    WindowHandle box = shown_window(9, 0, "Paragraph Notepad", 1, 6, 15, 0);
    lists.draft_window = box;
    struct Case {
        int highlight;
        const char* shown;
    };
    for (const Case& c : {Case{7, "shown 0-7 mark 7"}, Case{8, "shown 1-8 mark 8"},
                          Case{10, "shown 3-10 mark 10"}, Case{13, "shown 6-13 mark 13"}}) {
        book_view(table, lists, box, c.highlight);
        EXPECT_EQ(window(box).dump_extra.front(), c.shown);
    }
    book_view(table, lists, box, 10);
    const TextWindow& w = window(box);
    // The highlighted sentence is on the last row; a red up arrow stands
    // at the right end of the first sentence row, a down arrow on the last.
    EXPECT_EQ(window(box).dump_extra.back(), "row 10 \"Sentence number 10 of the draft.\"");
    const int top = static_cast<int>(w.y1 + table.cell_height / 2 - 3);
    const int first_row = static_cast<int>(top + table.cell_height);
    const int last_row = static_cast<int>(top + 8 * table.cell_height);
    EXPECT_GT(count(4, w.x2 - 40, first_row, w.x2 - 6, first_row + 10), 5);
    EXPECT_GT(count(4, w.x2 - 40, last_row, w.x2 - 6, last_row + 10), 5);
    EXPECT_TRUE(has_line(window(lists.book_scroll_bar), "bar 3-10 of 14 at 10"));
}

TEST_F(ListViews, AScrolledPageLooksAsIfDrawnFromItsFirstSentence) {
    lists.book_scroll_bar = shown_window(9, 1, nullptr, 2, 6, 0, 7);
    WindowHandle box = shown_window(9, 0, "Paragraph Notepad", 1, 6, 15, 0);
    lists.draft_window = box;
    const TextWindow& w = window(box);
    const int top = static_cast<int>(w.y1 + table.cell_height / 2 - 3);
    // The text columns of rows 1 to 8, left of the arrows.
    auto page_text = [&] {
        return pixels(w.x1 + 8, static_cast<int>(top + table.cell_height), w.x2 - 40,
                      static_cast<int>(top + 9 * table.cell_height) - 1);
    };
    fill_draft(11);
    book_view(table, lists, box, 10);  // three rows scrolled off
    const std::string scrolled = page_text();
    fill_draft(11, 3);  // the same eight sentences, from the fourth on
    book_view(table, lists, box, 7);
    EXPECT_EQ(window(box).dump_extra.front(), "shown 0-7 mark 7");
    EXPECT_EQ(page_text(), scrolled);
}

}  // namespace
}  // namespace zesta
