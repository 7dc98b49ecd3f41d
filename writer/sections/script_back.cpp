/*
 * Moves the script cursor backwards and undoes what reading each line forwards did to the line
 * count, the theme cursor and the heading colour. script_step_back_to repeats
 * script_step_back_line until a wanted line is current, while script_heading_above only looks and
 * touches no counter.
 */
#include "writer/sections/script_back.h"

#include "lib/lesson/lesson_lines.h"

namespace zesta {
namespace {

// How many theme lines taking this script line read.
int theme_lines_read(const char* line) {
    if (line == nullptr) return 0;
    if (theme_help_line == line) return 1;
    if (line_kind(line) != LineKind::command) return 0;
    switch (command_line_read(line).keyword) {
        case Keyword::theme: return 2;     // a message and its help
        case Keyword::complete: return 3;  // prompt, sentence beginning, help
        default: return 0;
    }
}

bool is_heading(const char* line) {
    return line != nullptr && line_kind(line) == LineKind::command &&
           command_line_read(line).keyword == Keyword::heading;
}

// Steps back one line; false when the cursor stayed (the first line).
bool prev_line(TextFile& file) {
    const char* before = file.line;
    // The cursor is compared as well, because a step that leaves it in place must count as the end
    // or the loops here would not stop.
    return text_file_prev_line(file) != nullptr && file.line != before;
}

}  // namespace

int16_t highlight_colour_before(int16_t colour) {
    // 6 gives 5 and 5 gives 4; 4 or anything lower wraps to 6.
    return static_cast<int16_t>(colour <= 4 ? 6 : colour - 1);
}

bool script_step_back_line(ScriptRewind& rewind) {
    // Kept before the move, since what is undone depends on the line left, not the one reached.
    const char* leaving = rewind.script.line;
    if (!prev_line(rewind.script)) return false;
    --rewind.line_count;
    if (rewind.theme != nullptr) {
        for (int i = theme_lines_read(leaving); i > 0; --i) text_file_prev_line(*rewind.theme);
    }
    if (is_heading(leaving)) rewind.highlight_colour = highlight_colour_before(rewind.highlight_colour);
    return true;
}

bool script_step_back_to(ScriptRewind& rewind, std::initializer_list<std::string_view> lines) {
    // Steps before it compares, so the starting line itself is not matched; after a failure the
    // cursor stays on the first line with the counters wound back.
    while (script_step_back_line(rewind)) {
        for (std::string_view line : lines) {
            if (line == rewind.script.line) return true;
        }
    }
    return false;
}

const char* script_heading_above(TextFile& script) {
    char* const from = script.line;
    const char* found = nullptr;
    do {
        if (is_heading(script.line)) {
            found = command_line_read(script.line).text;
            break;
        }
    } while (prev_line(script));
    script.line = from;
    return found;
}

}  // namespace zesta
