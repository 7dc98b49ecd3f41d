#pragma once
// The list views: the pre-writing list as a ruled notebook page, the Writing
// Notepad as a typed list and the Paragraph Draft as a book page, each in a
// framed window with its picture, one entry a row, red arrows where entries
// lie above or below the page, and a scroll bar in a narrow second window.
// The callers move the highlight and call the view again; the view decides
// which entries are on the page and remembers it in the window (first and
// last shown entry) from one call to the next.
//
// Highlight: its absolute value is the highlighted entry's index; a negative
// highlight, or 0 with mode 0, draws no bar (the entry is still kept on the
// page and its row returned).
#include <string_view>

#include "lib/lists/lesson_lists.h"
#include "lib/window/window.h"

namespace zesta {

// Both return the screen y of the highlighted entry's row.
int notebook_view(WindowTable& table, const LessonLists& lists, WindowHandle handle, int highlight,
                  int mode);
int notepad_view(WindowTable& table, const LessonLists& lists, WindowHandle handle, int highlight,
                 int mode);
// The draft in draft order; highlight is the 0-based place in the draft.
void book_view(WindowTable& table, const LessonLists& lists, WindowHandle handle, int highlight);

// The wrapped lines of `lines` (a window that is not shown, holding a text
// wrapped to the book's width) on the book page of window handle, from line
// `first`, so that a text longer than the page can be read a part at a
// time: red arrows at the right end of the first and last rows say that
// lines lie above or below, and the scroll bar window shows where the page
// is. first is kept between 0 and the last page's first line; returns it.
int book_lines_view(WindowTable& table, WindowHandle handle, const TextWindow& lines, int first,
                    WindowHandle scroll_bar_window);
// The lines a book page holds.
int book_lines_per_page(const TextWindow& book);

// A bar in the window for the entries first to last of total, with the
// current entry patterned in yellow; a total of 0 only clears the window.
void scroll_bar(WindowTable& table, WindowHandle handle, int first, int last, int total,
                int current);
// Text on the window's top edge, in the font currently set.
void window_caption(WindowTable& table, WindowHandle handle, std::string_view text);

}  // namespace zesta
