/*
 * Turns the state of the windows into text, from the fields the drawing code has recorded and not
 * from pixels. The dump walks the stack from the oldest window up and writes a header line for
 * each visible one, with its details indented below; the trace puts a single box on one line. Both
 * use the same helpers for quoting, rectangles and edit buffers, so a text reads alike in either.
 * The platform can ask for the dump only once the describer is registered, and the current table
 * is looked up at each request, so a change of table is followed.
 */
#include "lib/window/window_dump.h"

#include <cstdio>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/video/video.h"

namespace zesta {
namespace {

// A window without lines has no buffer and gives an empty text. A recorded size of 0 means the
// size is unknown, and the NUL alone then ends the text.
std::string edit_text(const TextWindow& window) {
    const char* buffer = window.edit_buffer();
    if (!buffer) return {};
    std::size_t size = window.edit_buffer_size ? window.edit_buffer_size : std::strlen(buffer) + 1;
    // Stops at the size too, so a buffer filled to its last byte is not read past its end.
    return std::string(buffer, strnlen(buffer, size));
}

std::string rect_text(int x1, int y1, int x2, int y2) {
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", x1, y1, x2, y2);
    return text;
}

}  // namespace

// Escaping control characters keeps each text on one line: a line feed becomes \x0A. Backslashes
// are doubled so that a real one cannot be taken for an escape.
std::string window_dump_quote(std::string_view text) {
    std::string quoted = "\"";
    // Unsigned, so that bytes from 128 up do not count as negative and fall under the control
    // characters; they pass unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::string window_dump(const WindowTable& table) {
    std::string out;
    for (int i = 0; i < table.window_count(); ++i) {
        const TextWindow& window = *table.windows[static_cast<std::size_t>(i)];
        // A box being edited may have no shown rectangle yet, so it is listed with the editor's
        // rectangle instead.
        if (!window.on_screen() && !window.editing) continue;
        const bool shown = window.on_screen();
        std::string rect = shown ? rect_text(window.x1, window.y1, window.x2, window.y2)
                                 : rect_text(window.editing_rect[0], window.editing_rect[1],
                                             window.editing_rect[2], window.editing_rect[3]);
        // The number is the window's handle, which counts from 1.
        out += "window " + std::to_string(i + 1) + " " + rect +
               " bg=" + std::to_string(window.caller_background) +
               " fg=" + std::to_string(window.caller_text_colour) + "\n";
        if (window.has_title) out += "  title " + window_dump_quote(window.title) + "\n";
        if (window.is_edit_box()) {
            out += "  " + window_dump_quote(edit_text(window)) + "\n";
            out += "  cursor " + std::to_string(window.cursor) + "\n";
        } else {
            for (const TextLine& line : window.lines)
                out += "  " + window_dump_quote(line.view()) + "\n";
        }
        // Written without quoting, so an entry must not contain a line feed.
        for (const std::string& extra : window.dump_extra) out += "  " + extra + "\n";
        if (window.has_marked)
            out += "  marked " + window_dump_quote(window.marked_text) + " colour " +
                   std::to_string(window.marked_colour) + "\n";
        if (window.redrawn) out += "  redrawn colour " + std::to_string(window.redrawn_colour) + "\n";
        if (window.frame == WindowFrame::bright) out += "  frame bright\n";
        if (window.frame == WindowFrame::raised) out += "  frame raised\n";
        for (const std::string& picture : window.pictures) out += "  picture " + picture + "\n";
    }
    return out;
}

void window_dump_register() {
    pc::video_set_describer([] {
        const WindowTable* table = current_window_table();
        // With no current table the dump is empty.
        return table ? window_dump(*table) : std::string();
    });
}

// The rectangle comes from the caller, so the trace shows the corners passed even where the
// window's own fields differ.
void window_trace_box(const WindowTable&, WindowHandle handle, const TextWindow& window, int x1,
                      int y1, int x2, int y2) {
    std::string line = "box " + std::to_string(handle) + " " + rect_text(x1, y1, x2, y2) + " " +
                       std::to_string(window.caller_background) + "/" +
                       std::to_string(window.caller_text_colour);
    if (window.is_edit_box()) {
        line += " " + window_dump_quote(edit_text(window));
    } else {
        for (const TextLine& l : window.lines) line += " " + window_dump_quote(l.view());
    }
    pc::trace_line(line);
}

}  // namespace zesta
