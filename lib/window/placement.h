#pragma once
// Where a window goes, apart from any drawing: the free-cell search of
// window_show and the computed place of window_pop_up. Codes here are
// writer's numbering (zq-te's are one lower; placement_code_* converts).
//
// window_show, horizontal: 1 the whole free run, 2 right, 3 left, 4 centre,
// 7 from the right edge (then right), 8 from the left edge (then left);
// vertical: 1 every free row from the top, 4 the middle, 5 from the top,
// 6 from the bottom.
// window_pop_up, horizontal: 1 full width, 2 right, 4 centre, other left;
// vertical: 4 middle, 6 bottom, 9 upper quarter, -y the pixel row y,
// other the top.
#include "lib/window/window.h"

namespace zesta {

int placement_code_horizontal(int code);  // the program's code -> writer's numbering
int placement_code_vertical(int code);

struct CellRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// x1 = left * cw, y1 = top * ch, x2 = (right + 1) * cw, y2 = (bottom + 1) * ch.
PixelRect cells_to_pixels(const CellRect& cells, float cell_width, float cell_height);

// The first steps of window_show: the start cell and the free run through
// it. found is false when the start column has no free cell.
struct ShowRun {
    bool found = false;
    int row = 0;
    int left = 0, right = 0;
    int horizontal = 0;  // the code after 7 and 8 are resolved
};
ShowRun show_find_run(const WindowTable& table, int horizontal, int vertical);

// The cells of a window of `rows` text rows in the run. For vertical code 1
// the rows become the free rows below the start; rows_taken gives them.
struct ShowPlace {
    CellRect cells;
    int rows_taken = 0;
};
ShowPlace show_place(const WindowTable& table, const ShowRun& run, int vertical, int width,
                     int indent, int rows);

// Marks the window's cells (only those inside the grid); zq-te stops at
// cells another window holds and shrinks the rectangle there. Returns the
// rectangle marked.
CellRect show_mark_cells(WindowTable& table, WindowHandle handle, CellRect cells);

// A pop-up with a negative vertical place and a positive horizontal code
// (zq-te: any) is a one-row strip.
bool pop_up_is_strip(int horizontal, int vertical);
// The pop-up's cells; width and indent as the window has them, rows its rows
// after wrapping (1 for a strip).
CellRect pop_up_place(const WindowTable& table, int horizontal, int vertical, int width, int indent,
                      int rows);

// The negative vertical place -y that puts a pop-up's top on cell row `row`
// (at least 1). The row formula, trunc(y / cell height + 1), lands one row
// below the row that holds pixel y, so y names a pixel of the row above.
int pop_up_place_at_row(const WindowTable& table, int row);
// The cell row that holds pixel row y.
int cell_row_at(const WindowTable& table, int y);
// The vertical place of a one-row strip laid over the text row whose top is
// at pixel y (the row a list view reports): the strip's text then falls on
// the row's own text.
int strip_place_over_row(const WindowTable& table, int y);

}  // namespace zesta
