#pragma once
// Window: the small object through which the lesson code holds a window. It
// opens a window in the table it is given (which becomes the current table
// of every Window) and closes it, with every window opened after it, when it
// goes.
#include <memory>
#include <string_view>

#include "lib/window/window.h"

namespace zesta {

class Window {
  public:
    explicit Window(WindowTable& table);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&& other) noexcept;
    Window& operator=(Window&& other) noexcept;

    WindowHandle handle() const { return handle_; }
    // Closes the window now (and every later one); the object then holds none.
    void close();
    // Forgets the window without closing it.
    WindowHandle release();

    void add_text(char* text);
    void add_text_copy(std::string_view text);
    void add_text_list(char* list);
    int pop_up(int horizontal, int vertical, int background, int text_colour,
               int justification = 0);
    int show(int horizontal, int vertical, int background, int text_colour, int justification = 0);
    void own_text(std::unique_ptr<char[]> text);
    void set_indent(int cells);

  private:
    WindowHandle handle_ = 0;
};

}  // namespace zesta
