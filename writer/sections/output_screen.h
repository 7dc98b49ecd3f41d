#pragma once
// What the output screen's parts share: the windows of the screen and the
// three operations of its keys (print, text save, the word processor).
#include <string>

#include "lib/text/text_file.h"
#include "writer/lesson_state.h"

namespace zesta {

struct OutputScreen {
    WindowHandle back_label = 0;  // " F9  Back ", the first window of the screen
    WindowHandle output = 0;      // unshown: the wrapped paragraph that is written out
    bool word_processor = false;  // wp.cfg exists: F5 and its label
    // A long paragraph's book: its window and scroll bar, the unshown window
    // of its lines (0: the paragraph is shown whole), and the page's first line.
    WindowHandle book = 0, book_scroll_bar = 0, book_lines = 0;
    int book_first = 0;
};

// F3: the paragraph to PRINTER.CFG's device or file; true when it was written.
bool output_print(Lesson& lesson, const OutputScreen& screen);
// F4 (and F5 before a save): asks for the name and the format and writes
// the paragraph; sets `text saved`. True when it was written.
bool output_text_save(Lesson& lesson, const OutputScreen& screen);
// F5: the word processor on the saved file in place of writer; returns when
// it could not be started (after saying so).
void output_word_processor(Lesson& lesson, const OutputScreen& screen);

}  // namespace zesta
