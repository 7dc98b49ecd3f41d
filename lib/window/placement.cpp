/*
 * Chooses the grid cells a window gets and converts them to pixels, drawing nothing. For a shown
 * window, show_find_run picks a start cell and the free run through it, show_place lays out the
 * rectangle from that run, and show_mark_cells writes the handle into the grid, where later
 * searches find those cells taken. pop_up_place uses only the grid's measurements and ignores who
 * owns a cell. Cell rectangles include their right and bottom cells.
 */
#include "lib/window/placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "lib/flavor.h"

namespace zesta {
namespace {

bool taken(const WindowTable& table, int column, int row) {
    return table.cell_owner(column, row) != 0;
}

// The column at which row r can start: s itself when free; in zq-te, for
// codes other than right-aligned, also the first free cell right of it.
std::optional<int> usable_column(const WindowTable& table, int s, int r, int horizontal) {
    // Rows outside the grid count as unusable, so the search from the middle can run past one edge
    // while it still looks towards the other.
    if (r < 0 || r >= table.rows) return std::nullopt;
    if (!taken(table, s, r)) return s;
    if (flavor().show_search_from_edge && horizontal != 2)
        for (int c = s + 1; c < table.columns; ++c)
            if (!taken(table, c, r)) return c;
    return std::nullopt;
}

}  // namespace

int placement_code_horizontal(int code) {
    if (!flavor().placement_codes_from_zero) return code;
    return code >= 0 ? code + 1 : code - 1;
}

int placement_code_vertical(int code) {
    if (!flavor().placement_codes_from_zero) return code;
    // A negative code holds a pixel row, not a numbered place, so it is passed on unchanged.
    return code >= 0 ? code + 1 : code;
}

// The 1 added to right and bottom gives the edge where the next cell starts: columns 2 to 4 at
// width 8 become 16 to 40.
PixelRect cells_to_pixels(const CellRect& cells, float cell_width, float cell_height) {
    return PixelRect{static_cast<int>(static_cast<float>(cells.left) * cell_width),
                     static_cast<int>(static_cast<float>(cells.top) * cell_height),
                     static_cast<int>(static_cast<float>(cells.right + 1) * cell_width),
                     static_cast<int>(static_cast<float>(cells.bottom + 1) * cell_height)};
}

ShowRun show_find_run(const WindowTable& table, int horizontal, int vertical) {
    const int C = table.columns, R = table.rows;
    ShowRun run;
    int s = flavor().show_search_from_edge ? 0 : C / 2;
    if (horizontal == 7) {
        s = C - 1;
        horizontal = 2;
    } else if (horizontal == 8) {
        s = 0;
        horizontal = 3;
    }
    run.horizontal = horizontal;

    // The search stops at the grid's edge: a full column shows nothing.
    std::optional<int> column;
    int r = 0;
    if (vertical == 6) {
        // The condition stores the column as it tests, so r still names the found row when the
        // loop ends.
        for (r = R - 1; r >= 0 && !(column = usable_column(table, s, r, horizontal)); --r) {
        }
    } else if (vertical == 4) {
        // With 25 rows this tries row 11, then 10, 12, 9, 13 and so on, the upper row first at
        // each distance.
        r = R / 2 - 1;
        column = usable_column(table, s, r, horizontal);
        for (int d = 1; !column && (r - d >= 0 || r + d < R); ++d) {
            if ((column = usable_column(table, s, r - d, horizontal))) {
                r -= d;
            } else if ((column = usable_column(table, s, r + d, horizontal))) {
                r += d;
            }
        }
    } else {
        for (r = 0; r < R && !(column = usable_column(table, s, r, horizontal)); ++r) {
        }
    }
    if (!column) return run;
    s = *column;

    int left = s;
    while (!taken(table, left, r) && left > 0) --left;
    // The scan stops on a taken cell or at the grid's edge, and only a taken cell needs the step
    // back: with 10 to 20 free it stops at 9 and returns to 10.
    if (taken(table, left, r)) ++left;
    int right = s;
    while (!taken(table, right, r) && right < C - 1) ++right;
    if (taken(table, right, r)) --right;
    run.found = true;
    run.row = r;
    run.left = left;
    run.right = right;
    return run;
}

ShowPlace show_place(const WindowTable& table, const ShowRun& run, int vertical, int width,
                     int indent, int rows) {
    ShowPlace place;
    CellRect& cells = place.cells;
    cells.left = run.left;
    cells.right = run.right;
    // The span is not clipped to the run. For a run of 10 to 20 and a span of 6, right gives 14 to
    // 20, left 10 to 16 and centre 12 to 18.
    const int span = width + indent;
    switch (run.horizontal) {
        case 2:
            cells.left = run.right - span;
            break;
        case 3:
            cells.right = run.left + span;
            break;
        case 4: {
            int middle = (run.left + run.right) / 2, half = span / 2;
            cells.left = middle - half;
            cells.right = middle + half;
            break;
        }
        default:
            break;
    }
    const int r = run.row;
    place.rows_taken = rows;
    switch (vertical) {
        case 1: {
            int bottom = r;
            while (bottom + 1 < table.rows && !taken(table, cells.left, bottom + 1)) ++bottom;
            cells.top = r;
            cells.bottom = bottom;
            // One less than the cells covered, matching the default case, where bottom is top plus
            // rows: free rows 2 to 8 give 6.
            place.rows_taken = bottom - r;
            break;
        }
        case 4:
            cells.top = r - rows / 2;
            cells.bottom = r + rows / 2;
            break;
        case 6:
            cells.top = r - rows;
            cells.bottom = r;
            break;
        default:
            cells.top = r;
            cells.bottom = r + rows;
            break;
    }
    return place;
}

CellRect show_mark_cells(WindowTable& table, WindowHandle handle, CellRect cells) {
    const bool stop_at_taken = flavor().show_marks_stop_at_taken;
    int left = std::max(cells.left, 0), top = std::max(cells.top, 0);
    int right = std::min(cells.right, table.columns - 1);
    int bottom = std::min(cells.bottom, table.rows - 1);
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            int owner = table.grid[c][r];
            if (stop_at_taken && owner != 0 && owner != handle) {
                // Another window's cell in the first column ends the window above this row; one
                // further right narrows it for the rows that follow.
                if (c == left) {
                    bottom = r - 1;
                } else {
                    right = c - 1;
                }
                break;
            }
            table.grid[c][r] = static_cast<int8_t>(handle);
        }
    }
    if (!stop_at_taken) return cells;
    // When the very first cell is taken, bottom becomes top - 1, which stands for an empty
    // rectangle.
    return CellRect{cells.left, cells.top, std::max(right, cells.left - 1),
                    std::max(bottom, cells.top - 1)};
}

bool pop_up_is_strip(int horizontal, int vertical) {
    if (vertical >= 0) return false;
    return flavor().negative_place_always_strip || horizontal > 0;
}

CellRect pop_up_place(const WindowTable& table, int horizontal, int vertical, int width, int indent,
                      int rows) {
    const int C = table.columns, R = table.rows;
    int w = width != 0 ? width : indent;
    if (flavor().pop_up_width_plus_one) ++w;
    if (w >= C) w = C - 1;
    CellRect cells;
    switch (std::abs(horizontal)) {
        case 1:
            w = C - 1;
            cells.left = 0;
            break;
        case 4:
            cells.left = (C - w) / 2;
            // Widened after left is set, so the extra column goes on the right: 80 columns and w
            // 20 give 30 to 51.
            if (C - 1 > w) ++w;
            break;
        case 2:
            cells.left = C - w - 2;
            break;
        default:
            cells.left = 1;
            break;
    }
    if (vertical < 0) {
        cells.top = static_cast<int>(static_cast<float>(-vertical) / table.cell_height + 1);
    } else if (vertical == 4) {
        cells.top = (R - rows) / 2;
    } else if (vertical == 6) {
        // Leaves the last grid row free: 25 rows and 5 of text give 18 to 23.
        cells.top = R - rows - 2;
    } else if (vertical == 9) {
        cells.top = (R - rows) / 4;
    } else {
        cells.top = 1;
    }
    cells.right = cells.left + w;
    cells.bottom = cells.top + rows;
    return cells;
}

int pop_up_place_at_row(const WindowTable& table, int row) {
    // Just past the top of the row above: the formula's quotient then lies
    // inside row - 1 whatever the rounding.
    const float above = static_cast<float>(std::max(row, 1) - 1) * table.cell_height;
    // The added 1 keeps the place negative and makes up for the cut fraction: at height 17.5, row
    // 2 gives 17 + 1 = 18, and 18 / 17.5 + 1 truncates to 2, where 17 would give 1.
    return -(static_cast<int>(above) + 1);
}

int cell_row_at(const WindowTable& table, int y) {
    return static_cast<int>(static_cast<float>(y) / table.cell_height);
}

int strip_place_over_row(const WindowTable& table, int y) {
    return pop_up_place_at_row(table, cell_row_at(table, y));
}

}  // namespace zesta
