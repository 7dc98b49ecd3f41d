/*
 * Turns calls on an owning object into calls on the window functions, passing the stored handle
 * and the table that is current at the time of the call. The table is looked up afresh rather than
 * kept, so a handle has meaning only while the table it came from is current. Without a current
 * table the text calls do nothing and the two placing calls return 0. Ownership is the nonzero
 * handle: close, release and moving from the object all leave 0 behind.
 */
#include "lib/window/window_object.h"

#include <utility>

#include "lib/window/window_draw.h"

namespace zesta {

Window::Window(WindowTable& table) {
    set_current_window_table(&table);
    handle_ = window_open(table);
}

Window::~Window() { close(); }

Window::Window(Window&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

Window& Window::operator=(Window&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, 0);
    }
    return *this;
}

void Window::close() {
    WindowTable* table = current_window_table();
    // The test for 0 matters because window_close_from raises a handle below 1 to 1, which would
    // empty the whole table.
    if (handle_ != 0 && table) window_close_from(*table, handle_);
    handle_ = 0;
}

WindowHandle Window::release() { return std::exchange(handle_, 0); }

void Window::add_text(char* text) {
    if (WindowTable* table = current_window_table()) window_add_text(*table, handle_, text);
}

void Window::add_text_copy(std::string_view text) {
    if (WindowTable* table = current_window_table()) window_add_text_copy(*table, handle_, text);
}

void Window::add_text_list(char* list) {
    if (WindowTable* table = current_window_table()) window_add_text_list(*table, handle_, list);
}

int Window::pop_up(int horizontal, int vertical, int background, int text_colour,
                   int justification) {
    WindowTable* table = current_window_table();
    return table ? window_pop_up(*table, handle_, horizontal, vertical, background, text_colour,
                                 justification)
                 : 0;
}

int Window::show(int horizontal, int vertical, int background, int text_colour, int justification) {
    WindowTable* table = current_window_table();
    return table ? window_show(*table, handle_, horizontal, vertical, background, text_colour,
                               justification)
                 : 0;
}

void Window::own_text(std::unique_ptr<char[]> text) {
    if (WindowTable* table = current_window_table())
        window_own_text(*table, handle_, std::move(text));
}

void Window::set_indent(int cells) {
    if (WindowTable* table = current_window_table()) window_set_indent(*table, handle_, cells);
}

}  // namespace zesta
