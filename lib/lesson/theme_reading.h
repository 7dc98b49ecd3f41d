#pragma once
// The reading steps of the lesson's sections over the script's and the
// theme's TextFile cursors. The theme is read forwards in the order the
// script's sections ask for its texts, except for the body block (a line
// "//body start", prompt and help pairs, a line "//body end"), which every
// writing step with the theme's prompt reads again from its start.
#include "lib/text/text_file.h"

namespace zesta {

// The next line of the script; none when the script has run out.
const char* script_next_line(TextFile& script);

// The next theme line, whole; none when the theme has run out.
const char* theme_next_text(TextFile& theme);
// The next theme line from its second character, whatever the first is (an
// empty line gives ""); none when the theme has run out.
const char* theme_next_help(TextFile& theme);

// Steps back until the current line is "//body start"; from the end of the
// theme when it has run out. False, the cursor where it was, when there is
// no such line before it.
bool theme_back_to_body_start(TextFile& theme);
// Steps forwards until the current line is "//body end"; false, the cursor
// where it was, when none follows.
bool theme_to_body_end(TextFile& theme);

struct BodyPair {
    bool found = false;       // false: the theme has no (or an empty) body block
    const char* prompt = "";  // "" when not found
    const char* help = "";    // from the help line's second character
};
// The prompt and help pair for writing about pre-writing item (0-based);
// the last pair serves the items beyond it. The block is the one whose
// "//body start" lies at or before the cursor's next line, or else the
// first one after the cursor. The cursor is left on the help line. Not
// found, prompt and help empty and the cursor where it was, when the theme
// holds no body block (or an empty one).
BodyPair theme_body_pair(TextFile& theme, int item);

}  // namespace zesta
