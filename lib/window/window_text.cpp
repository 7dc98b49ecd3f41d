// The text operations of a window: lines from backslash-separated texts and
// string lists, titles, indent, rows, edit boxes, wrap, letter-spaced text.
#include <algorithm>
#include <cstring>

#include "lib/flavor.h"
#include "lib/window/window.h"
#include "lib/window/wrap.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {

// Keeps the pointer and copies nothing, so the text must outlive the window's use of it. The width
// grows to the longest line, capped at 32767 to fit its 16-bit field.
void append_line(TextWindow& window, char* text) {
    window.lines.push_back(TextLine{text, -1});
    ++window.rows;
    int length = static_cast<int>(std::strlen(text));
    if (length > window.width) window.width = static_cast<int16_t>(std::min(length, 32767));
}

}  // namespace

void window_add_text(WindowTable& table, WindowHandle handle, char* text) {
    TextWindow* window = table.window(handle);
    if (!window || !text) return;
    if (window->is_edit_box()) {
        append_line(*window, text);
        return;
    }
    if (!window->source_text.empty()) window->source_text += '\\';
    window->source_text += text;
    for (;;) {
        char* backslash = std::strchr(text, '\\');
        if (backslash) *backslash = '\0';
        append_line(*window, text);
        if (!backslash) break;
        text = backslash + 1;
    }
}

void window_add_text_copy(WindowTable& table, WindowHandle handle, std::string_view text) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    // The extra two bytes hold a NUL and a line feed, the ending window_add_text_list looks for.
    // The copy goes to owned_texts, which keeps it alive for the lines that point into it.
    auto copy = std::make_unique<char[]>(text.size() + 2);
    // An empty view may have no data at all.
    if (!text.empty()) std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    copy[text.size() + 1] = '\n';
    char* added = copy.get();
    window->owned_texts.push_back(std::move(copy));
    window_add_text(table, handle, added);
}

void window_add_text_list(WindowTable& table, WindowHandle handle, char* list) {
    if (!list) return;
    char* text = list;
    do {
        // Worked out before the text is added, because window_add_text may put NULs over its
        // backslashes and strlen would then stop early. The loop ends where a line feed stands in
        // place of the next text.
        char* next = text + std::strlen(text) + 1;
        window_add_text(table, handle, text);
        text = next;
    } while (*text != '\n');
}

void window_add_text_filled(WindowTable& table, WindowHandle handle, char* buffer,
                            std::size_t buffer_size) {
    const void* found = std::memchr(buffer, '\n', buffer_size);
    if (found) {
        std::size_t line_feed = static_cast<std::size_t>(static_cast<const char*>(found) - buffer);
        // Joins the texts into one: with the bytes ab, NUL, cd, NUL, line feed, the first NUL
        // turns into a blank and the last stays as the terminator, giving ab cd.
        for (std::size_t i = 0; i + 1 < line_feed; ++i)
            if (buffer[i] == '\0') buffer[i] = ' ';
    }
    window_add_text(table, handle, buffer);
}

void window_set_title(WindowTable& table, WindowHandle handle, std::string_view title) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    window->title = std::string(title);
    window->has_title = true;
    window->rows = static_cast<int16_t>(window->rows + 2);
}

// The indent is taken off first and the search starts one below the rest: a width of 20 and an
// indent of 2 allow lines up to 18, and wider ones are wrapped from 17 down. Breaks are made in
// the lines themselves, so a later showing with more room does not join them again.
int window_wrap(TextWindow& window, int width) {
    width -= window.indent;
    if (window.width <= width || window.is_edit_box()) return window.rows;
    int narrowest = wrap_narrowest_width(window.lines, width - 1);
    if (narrowest == 0) {
        window.width = window.indent;
        return window.rows;
    }
    window.width = static_cast<int16_t>(narrowest);
    window.rows = static_cast<int16_t>(window.rows + wrap_break_lines(window.lines, narrowest));
    return window.rows;
}

void window_set_indent(WindowTable& table, WindowHandle handle, int cells) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    window->indent = static_cast<int16_t>(cells);
    if (window->is_edit_box()) window->width = static_cast<int16_t>(window->width + cells);
}

void window_set_rows(WindowTable& table, WindowHandle handle, int rows) {
    TextWindow* window = table.window(handle);
    if (window) window->rows = static_cast<int16_t>(rows);
}

void window_own_text(WindowTable& table, WindowHandle handle, std::unique_ptr<char[]> text) {
    TextWindow* window = table.window(handle);
    if (window && text) window->owned_texts.push_back(std::move(text));
}

void window_make_edit_box(WindowTable& table, WindowHandle handle, int edit_rows, char* buffer,
                          std::size_t buffer_size, const char* help, pc::KeyCode first_key) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    window->edit_key = first_key;
    if (!buffer) {
        buffer_size = static_cast<std::size_t>(std::max(edit_rows, 1) * table.columns);
        auto own = std::make_unique<char[]>(buffer_size);  // zeroed: an empty string
        buffer = own.get();
        window->owned_texts.push_back(std::move(own));
    }
    window->edit_buffer_size = buffer_size;
    window->lines.clear();
    // The buffer is added as a line is, so a field handed in as blanks is as
    // wide as its blanks (the rows are set below).
    append_line(*window, buffer);
    window->help_text.clear();
    if (help) {
        std::size_t length = string_list_length(help);
        window->help_text.assign(help, help + length);
        // show_edit_help passes this on as a string list, and reading one runs on until a line
        // feed, so help without that ending is given it here.
        if (window->help_text.empty() || window->help_text.back() != '\n') {
            window->help_text.push_back('\0');
            window->help_text.push_back('\n');
        }
    }
    window->rows = static_cast<int16_t>(edit_rows);
}

void window_draw_text(WindowTable& table, std::string_view text) {
    const TextWindow* window = table.selected;
    const float stop_cells = static_cast<float>(flavor().draw_text_stop_cells);
    char letter[2] = {0, 0};
    for (char c : text) {
        // An x2 of 0 means the window has no placed box, so there is no edge to stop at. Otherwise
        // writing stops short of the right edge: with x2 at 300, cells of 8 and a stop of 2 cells,
        // no letter starts at 284 or beyond.
        if (window && window->x2 != 0 &&
            static_cast<float>(bgi::getx()) >= window->x2 - stop_cells * table.cell_width)
            break;
        letter[0] = c;
        bgi::outtext(letter);
        bgi::moverel(table.letter_spacing, 0);
    }
}

}  // namespace zesta
