#pragma once
// The "Paragraph Draft" pop-up of the organizing pages and the output
// screen: the whole draft over the screen's width, the text wrapped in
// place (the output screen writes out those very lines). A draft that does
// not fit between its place and the key prompt is shown a page at a time:
// Down or Pg-Down turns to the next page, Up or Pg-Up to the one before
// (beeping at either end), and red arrows at the right end of the page's
// first and last lines say that more lies above or below.
#include "platform/bios/bios.h"
#include "writer/lesson_state.h"

namespace zesta {

struct DraftDisplayPlace {
    int top_row = 0;           // the box's top cell row; below 0: centred
    bool help_on_f1 = false;   // F1 shows the current help and waits again
};

struct DraftDisplayed {
    int rows = 0;          // the whole draft's rows (title included); 0 when not shown
    pc::KeyCode key = 0;   // the key that ended the wait
};

// Shows text (the draft text, written to by the wrap) and waits for a key;
// the windows it opened are closed again.
DraftDisplayed draft_display(Lesson& lesson, char* text, DraftDisplayPlace place);

}  // namespace zesta
