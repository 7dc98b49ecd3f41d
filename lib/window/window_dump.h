#pragma once
// What tests see of the windows: the screen-dump text (every window on the
// screen, oldest first, with its geometry, colours, title and lines) and the
// `box` trace line written when a box is drawn.
#include <string>
#include <string_view>

#include "lib/window/window.h"

namespace zesta {

// Registers the describer of the current window table with the platform.
void window_dump_register();
// The dump text of the table's windows.
std::string window_dump(const WindowTable& table);
// A text as the dump and the trace quote it.
std::string window_dump_quote(std::string_view text);
void window_trace_box(const WindowTable& table, WindowHandle handle, const TextWindow& window,
                      int x1, int y1, int x2, int y2);

}  // namespace zesta
