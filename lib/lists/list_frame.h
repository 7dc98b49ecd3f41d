#pragma once
// What the three list views share: the framed window with its picture, the
// clipping viewport the rows are drawn in, the highlight bar, the red arrows
// and the dump lines. (They put the kernel's settings back with
// KernelSettingsGuard.)
#include <string>
#include <string_view>
#include <vector>

#include "lib/screen/kernel_settings.h"
#include "lib/window/window.h"
#include "platform/graph/graph.h"

namespace zesta {

// Fills the inside, draws the raised frame, selects the window font and
// places the picture at the top left (none for an empty name).
void list_frame_draw(WindowTable& table, WindowHandle handle, std::string_view picture);
// The view's picture at the top left of the window.
void list_place_picture(WindowTable& table, WindowHandle handle, std::string_view picture);
// Top of the rows' viewport on the screen.
int list_rows_top(const WindowTable& table, const TextWindow& window);
// Screen y of a row of the page: rows are one cell apart from that top.
int list_row_y(const WindowTable& table, const TextWindow& window, int row);
// The viewport the rows are drawn in; right_inset is taken off x2.
void list_rows_viewport(const WindowTable& table, const TextWindow& window, float right_inset);
// The window's title right of its picture at row y, in the text colour's twin.
void list_title_draw(WindowTable& table, const TextWindow& window, float y);
// The highlight bar of the row at y, right_cells short of the window's width.
void list_bar(const WindowTable& table, const TextWindow& window, float y, float right_cells,
              int colour);

enum class ListArrow { up, down };
// The arrow character of the screen font at the current position (or at x,
// y), in colour; the window font is selected again afterwards.
void list_arrow_at(const WindowTable& table, int x, int y, ListArrow arrow, int colour);
void list_arrow_here(const WindowTable& table, ListArrow arrow, int colour);

// The dump lines of a view: "shown F-L mark N", then one line a row.
struct ListDump {
    std::vector<std::string> rows;
    void row(int index, std::string_view text, std::string_view flags = {});
    void store(TextWindow& window, int first, int last, int mark);
};

}  // namespace zesta
