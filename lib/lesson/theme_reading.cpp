#include "lib/lesson/theme_reading.h"

#include <cstring>

#include "lib/lesson/lesson_lines.h"

namespace zesta {
namespace {

// The literals behind the views end in NUL.
constexpr const char* body_start = body_start_line.data();
constexpr const char* body_end = body_end_line.data();

bool is_line(const char* line, const char* wanted) {
    return line != nullptr && std::strcmp(line, wanted) == 0;
}

}  // namespace

const char* script_next_line(TextFile& script) { return text_file_next_line(script); }

const char* theme_next_text(TextFile& theme) { return text_file_next_line(theme); }

const char* theme_next_help(TextFile& theme) {
    const char* line = text_file_next_line(theme);
    return line != nullptr ? help_line_text(line) : nullptr;
}

bool theme_back_to_body_start(TextFile& theme) {
    if (theme.text == nullptr) return false;
    char* const from = theme.line;
    // A theme that has run out is searched from its last line.
    if (theme.line == nullptr) theme.line = theme.text + theme.length;
    while (!is_line(theme.line, body_start)) {
        // Stepping back stops moving at the first line (in a text that
        // begins with an LF, on the line after it).
        const char* before = theme.line;
        if (text_file_prev_line(theme) == nullptr || theme.line == before) {
            theme.line = from;
            return false;
        }
    }
    return true;
}

bool theme_to_body_end(TextFile& theme) {
    char* const from = theme.line;
    while (!is_line(theme.line, body_end)) {
        if (text_file_next_line(theme) == nullptr) {
            theme.line = from;
            return false;
        }
    }
    return true;
}

namespace {

// Finds the block's start for a write: behind the cursor's next line, as a
// later write steps back to it, or else ahead of the cursor (a theme whose
// earlier sections left the cursor short of the block). False, the cursor
// where it was, when the theme has none.
bool theme_find_body_start(TextFile& theme) {
    char* const from = theme.line;
    text_file_next_line(theme);
    if (theme_back_to_body_start(theme)) return true;
    theme.line = from;
    while (theme.line != nullptr && !is_line(theme.line, body_start)) text_file_next_line(theme);
    if (theme.line != nullptr) return true;
    theme.line = from;
    return false;
}

}  // namespace

BodyPair theme_body_pair(TextFile& theme, int item) {
    BodyPair pair;
    char* const from = theme.line;
    char* prompt = theme_find_body_start(theme) ? text_file_next_line(theme) : nullptr;
    if (prompt == nullptr || is_line(prompt, body_end)) {
        theme.line = from;
        return pair;
    }
    for (int k = 0; k < item; ++k) {
        // Two lines on is the next pair's prompt, unless the block ends
        // first: then the pair in hand is the last one and serves.
        char* next = text_file_next_line(theme);
        if (next != nullptr && !is_line(next, body_end)) next = text_file_next_line(theme);
        if (next == nullptr || is_line(next, body_end)) {
            theme.line = prompt;
            break;
        }
        prompt = next;
    }
    pair.found = true;
    pair.prompt = prompt;
    pair.help = theme_next_help(theme);
    if (pair.help == nullptr) pair.help = "";
    return pair;
}

}  // namespace zesta
