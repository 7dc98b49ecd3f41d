/*
 * Sets up the blue text screen for a tool and puts the ordinary one back when the program ends.
 */
#include "tools/common/text_screen.h"

#include "platform/console/console.h"
#include "platform/dos/dos.h"

namespace zesta {

void text_screen_restore() {
    pc::console_set_cursor(pc::CursorShape::normal);
    pc::console_text_colour(text_white);
    pc::console_text_background(text_black);
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
    pc::console_clear();
}

void text_screen_begin() {
    // Registered before anything changes, so that an exit from any later point restores the cursor
    // and colours.
    pc::dos_at_exit(text_screen_restore);
    pc::console_set_cursor(pc::CursorShape::hidden);
    pc::console_text_colour(text_white);
    pc::console_text_background(text_blue);
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
    pc::console_clear();
}

}  // namespace zesta
