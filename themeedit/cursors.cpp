/*
 * Moves line cursors through the editor's text files and reads the lines they stand on. Every walk
 * stops at a null line as well as at its goal, so a search ends with the file. The views returned
 * point into the file's own text and must not outlive it. buffer_set() fills the fixed buffers
 * that the edit box works on.
 */
#include "themeedit/cursors.h"

#include <algorithm>
#include <cstring>

#include "themeedit/editor_state.h"

namespace zqte {

std::string_view line_at(const TextFile* file) {
    if (file == nullptr || file->line == nullptr) return {};
    return file->line;
}

std::string_view help_text_of(std::string_view line) {
    return line.empty() ? line : line.substr(1);
}

bool line_is(const TextFile* file, std::string_view text) {
    // line_at() gives "" both for an empty line and for none at all; the null checks keep the two
    // apart, so a file that has run out does not match "".
    return file != nullptr && file->line != nullptr && line_at(file) == text;
}

void step(TextFile* file, int lines) {
    if (file == nullptr) return;
    for (int i = 0; i < lines && file->line != nullptr; ++i) zesta::text_file_next_line(*file);
}

void step_back(TextFile* file, int lines) {
    if (file == nullptr) return;
    for (int i = 0; i < lines && file->line != nullptr; ++i) zesta::text_file_prev_line(*file);
}

void step_to_empty_line(TextFile* file) {
    while (file != nullptr && file->line != nullptr && *file->line != '\0') step(file, 1);
}

bool step_to_line(TextFile* file, std::string_view text) {
    while (file != nullptr && file->line != nullptr) {
        if (line_at(file) == text) return true;
        step(file, 1);
    }
    return false;
}

LinePair line_pair_at(TextFile& file) {
    char* const here = file.line;
    LinePair pair{line_at(file), {}};
    step(file, 1);
    pair.second = line_at(file);
    file.line = here;
    return pair;
}

void buffer_set(TextBuffer& buffer, std::string_view text) {
    const std::size_t length = std::min(text.size(), text_limit);
    if (length > 0) std::memcpy(buffer.data(), text.data(), length);
    // text_limit leaves room for both end bytes: a text of 510 characters or more puts the NUL at
    // 510 and the LF at 511, the buffer's last byte.
    buffer[length] = '\0';
    buffer[length + 1] = '\n';
}

}  // namespace zqte
