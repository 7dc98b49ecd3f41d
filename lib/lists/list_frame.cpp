// The framed window, viewport, bar, arrows and dump lines of the list views.
#include "lib/lists/list_frame.h"

#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"
#include "lib/window/window_dump.h"

namespace zesta {

// Gives the list views their common geometry and drawing steps. A view paints the frame and
// picture in screen coordinates, then calls list_rows_viewport; after that the title, bars and
// rows are placed relative to that viewport, whose top is list_rows_top. list_row_y starts from
// the same top to turn a row back into a screen position, so the two must stay in step. ListDump
// gathers a line for each row during the drawing, and store hands them to the window at the end.
void list_frame_draw(WindowTable& table, WindowHandle handle, std::string_view picture) {
    TextWindow* window = window_select(table, handle);
    if (!window) return;
    bgi::setfillstyle(bgi::SOLID_FILL, window->background);
    bgi::bar(window->x1 + 2, window->y1 + 2, window->x2 - 4, window->y2 - 4);
    window_draw_frame(table, handle);
    window_select_font(table);
    window->pictures.clear();
    if (!picture.empty()) list_place_picture(table, handle, picture);
}

void list_place_picture(WindowTable& table, WindowHandle handle, std::string_view picture) {
    window_place_picture(table, handle, 3, picture);
    window_select_font(table);
}

int list_rows_top(const WindowTable& table, const TextWindow& window) {
    // With y1 at 100, cells 16 high and a text offset of 2, the rows start at 100 + 8 - 2 = 106.
    return static_cast<int>(static_cast<float>(window.y1) + table.cell_height / 2 -
                            static_cast<float>(table.screen->text_offset));
}

int list_row_y(const WindowTable& table, const TextWindow& window, int row) {
    return list_rows_top(table, window) +
           static_cast<int>(static_cast<float>(row) * table.cell_height);
}

void list_rows_viewport(const WindowTable& table, const TextWindow& window, float right_inset) {
    const int left = static_cast<int>(static_cast<float>(window.x1) + table.cell_width);
    const int right = static_cast<int>(static_cast<float>(window.x2) - right_inset);
    bgi::setviewport(left, list_rows_top(table, window), right, window.y2, 1);
}

void list_title_draw(WindowTable& table, const TextWindow& window, float y) {
    if (!window.has_title) return;
    // Flipping bit 3 swaps a colour with its bright or dark partner: 1 becomes 9 and 9 becomes 1.
    bgi::setcolor(window.text_colour ^ 8);
    bgi::moveto(static_cast<int>(static_cast<float>(window.picture_width) + table.cell_width),
                static_cast<int>(y));
    window_draw_text(table, window.title);
    bgi::setcolor(window.text_colour);
}

void list_bar(const WindowTable& table, const TextWindow& window, float y, float right_cells,
              int colour) {
    bgi::setfillstyle(bgi::SOLID_FILL, colour);
    // The bar starts at the viewport's left edge, which is already one cell inside x1. With x1 10,
    // x2 330, cells 8 wide and right_cells 2, right is 320 - 16 = 304, which is 322 on the screen,
    // one cell short of x2.
    const int right = static_cast<int>(static_cast<float>(window.x2 - window.x1) -
                                       right_cells * table.cell_width);
    bgi::bar(0, static_cast<int>(y) + 2, right, static_cast<int>(y + table.cell_height));
}

void list_arrow_here(const WindowTable& table, ListArrow arrow, int colour) {
    const char glyph[2] = {arrow == ListArrow::up ? '\x18' : '\x19', '\0'};
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::setcolor(colour);
    bgi::outtext(glyph);
    // The arrow needed the default font, so the window's font and text colour are set again here;
    // a caller that wants another colour must set it after this call.
    window_select_font(table);
    if (table.selected) bgi::setcolor(table.selected->text_colour);
}

void list_arrow_at(const WindowTable& table, int x, int y, ListArrow arrow, int colour) {
    bgi::moveto(x, y);
    list_arrow_here(table, arrow, colour);
}

void ListDump::row(int index, std::string_view text, std::string_view flags) {
    std::string line = "row " + std::to_string(index) + " " + window_dump_quote(text);
    if (!flags.empty()) line += " " + std::string(flags);
    rows.push_back(std::move(line));
}

void ListDump::store(TextWindow& window, int first, int last, int mark) {
    window.dump_extra.clear();
    window.dump_extra.push_back("shown " + std::to_string(first) + "-" + std::to_string(last) +
                                " mark " + std::to_string(mark));
    for (std::string& line : rows) window.dump_extra.push_back(std::move(line));
    // The strings were moved out above, so the emptied entries are dropped and the dump can be
    // filled afresh.
    rows.clear();
}

}  // namespace zesta
