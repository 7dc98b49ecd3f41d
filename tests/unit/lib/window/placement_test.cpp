// Where window_show and window_pop_up put a window, on the 82 x 28 grid of
// a 639 x 479 screen, apart from drawing.
#include "lib/window/placement.h"

#include <gtest/gtest.h>

#include "lib/flavor.h"

namespace zesta {
namespace {

// Checks the arithmetic that turns placement codes, sizes and the grid of taken cells into cell
// rectangles, without drawing. Pop-ups are placed from codes and sizes alone; shown windows first
// search the grid for a free run, are then placed inside it, and finally have their cells marked
// as taken. The fixture starts from writer's flavour and an 82 x 28 grid, and restores the flavour
// afterwards because it is global.
struct Placement : ::testing::Test {
    WindowTable table;
    Placement() {
        flavor_set(flavor_for(Program::writer));
        table.columns = 82;
        table.rows = 28;
        table.cell_width = 639.0f / 82;
        table.cell_height = 479.0f / 28;
    }
    ~Placement() override { flavor_set(flavor_for(Program::writer)); }
    // Marks a block of cells as belonging to a window; both corners are included.
    void take(int left, int top, int right, int bottom, int handle = 1) {
        for (int c = left; c <= right; ++c)
            for (int r = top; r <= bottom; ++r) table.grid[c][r] = static_cast<int8_t>(handle);
    }
};

TEST_F(Placement, PopUpPlaces) {
    struct Case {
        const char* what;
        int horizontal, vertical, width, indent, rows;
        CellRect expected;
    };
    // Expected cells read left, top, right, bottom, and bottom is top plus the row count. A strip
    // ignores the width: -100 spans columns 0 to 81 and starts at row 6, because rows are about
    // 17.1 pixels high and row 6, at pixel 102, is the first to begin below pixel 100.
    const Case cases[] = {
        {"three rows centred", 4, 4, 20, 0, 3, {31, 12, 52, 15}},
        {"indent stands in for the width", 2, 1, 0, 79, 1, {1, 1, 80, 2}},
        {"full width", 1, 6, 10, 0, 2, {0, 24, 81, 26}},
        {"upper quarter, left", 3, 9, 10, 0, 4, {1, 6, 11, 10}},
        {"too wide is cut to C - 1", 4, 4, 90, 0, 1, {0, 13, 81, 14}},
        {"strip under pixel row 100", 1, -100, 30, 0, 1, {0, 6, 81, 7}},
    };
    for (const Case& c : cases) {
        CellRect got = pop_up_place(table, c.horizontal, c.vertical, c.width, c.indent, c.rows);
        EXPECT_EQ(got.left, c.expected.left) << c.what;
        EXPECT_EQ(got.top, c.expected.top) << c.what;
        EXPECT_EQ(got.right, c.expected.right) << c.what;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.what;
    }
}

// A pop-up placed at a row lands on that row, for every row of the screen
// and both grids the programs use; a strip over a list row's top pixel y
// lands on the row that holds y.
TEST_F(Placement, PlacesAtARowLandOnThatRow) {
    for (const auto& [columns, rows] : {std::pair{82, 28}, std::pair{80, 25}}) {
        table.columns = static_cast<int16_t>(columns);
        table.rows = static_cast<int16_t>(rows);
        table.cell_width = 639.0f / static_cast<float>(columns);
        table.cell_height = 479.0f / static_cast<float>(rows);
        // Row 0 is left out because a pop-up does not start there; the loop over pixels below
        // expects row 1 in its place.
        for (int row = 1; row < rows; ++row) {
            const int place = pop_up_place_at_row(table, row);
            // The sign tells a pixel place from a placement code, so a row's place has to be
            // negative.
            ASSERT_LT(place, 0);
            EXPECT_EQ(pop_up_place(table, 1, place, 10, 0, 1).top, row) << rows << " rows, row " << row;
        }
        for (int y = 0; y < 479; ++y) {
            const int row = static_cast<int>(static_cast<float>(y) / table.cell_height);
            EXPECT_EQ(cell_row_at(table, y), row) << y;
            // With 28 rows, pixel 100 lies in row 5 and the strip must start there, although a
            // plain -100 would give row 6. Pixels in row 0 are moved down to row 1.
            EXPECT_EQ(pop_up_place(table, 1, strip_place_over_row(table, y), 10, 0, 1).top,
                      std::max(row, 1))
                << y;
        }
    }
}

TEST_F(Placement, StripsNeedANegativePlace) {
    EXPECT_TRUE(pop_up_is_strip(1, -100));
    EXPECT_FALSE(pop_up_is_strip(-1, -100));
    EXPECT_FALSE(pop_up_is_strip(1, 4));
    flavor_set(flavor_for(Program::theme_editor));
    // Writer wants a positive horizontal code for a strip; the theme editor takes the negative one
    // too.
    EXPECT_TRUE(pop_up_is_strip(-1, -100));
}

TEST_F(Placement, ThemeEditorCodesAreOneLowerAndPopUpsOneWider) {
    flavor_set(flavor_for(Program::theme_editor));
    EXPECT_EQ(placement_code_horizontal(3), 4);
    EXPECT_EQ(placement_code_vertical(3), 4);
    EXPECT_EQ(placement_code_vertical(-100), -100);
    // Writer gives columns 31 to 52 for this same call; the extra column is added on the left.
    CellRect got = pop_up_place(table, 4, 4, 20, 0, 3);
    EXPECT_EQ(got.left, 30);
    EXPECT_EQ(got.right, 52);
}

TEST_F(Placement, PixelsOfCells) {
    // The right and bottom cells are included, so their far edges count: 53 * 7.79 gives 413 and
    // 16 * 17.11 gives 273, with fractions dropped.
    PixelRect p = cells_to_pixels({31, 12, 52, 15}, table.cell_width, table.cell_height);
    EXPECT_EQ(p.x1, 241);
    EXPECT_EQ(p.y1, 205);
    EXPECT_EQ(p.x2, 413);
    EXPECT_EQ(p.y2, 273);
}

TEST_F(Placement, ShowSearchesFreeCells) {
    struct Case {
        const char* what;
        int horizontal, vertical;
        int row, left, right;
    };
    take(0, 0, 81, 0);    // a title bar on row 0
    take(0, 27, 40, 27);  // key labels at the bottom, left half
    take(41, 5, 81, 20, 2);
    // Searching up from the bottom stops at row 27 at once, because the middle column, 41, is free
    // there; the run then ends at the labels, giving 41 to 81. On row 13 the block of window 2
    // limits the run to 0 to 40.
    const Case cases[] = {
        {"from the top in the middle", 4, 5, 1, 0, 81},
        {"from the bottom", 4, 6, 27, 41, 81},
        {"middle row beside a taken block", 8, 4, 13, 0, 40},
        {"from the right edge", 7, 5, 1, 0, 81},
    };
    for (const Case& c : cases) {
        ShowRun run = show_find_run(table, c.horizontal, c.vertical);
        ASSERT_TRUE(run.found) << c.what;
        EXPECT_EQ(run.row, c.row) << c.what;
        EXPECT_EQ(run.left, c.left) << c.what;
        EXPECT_EQ(run.right, c.right) << c.what;
    }
}

TEST_F(Placement, AFullColumnShowsNothing) {
    // The centred search stays in the middle column, so it finds nothing although the columns on
    // both sides are free.
    take(41, 0, 41, 27);
    EXPECT_FALSE(show_find_run(table, 4, 5).found);
    EXPECT_FALSE(show_find_run(table, 4, 6).found);
    EXPECT_FALSE(show_find_run(table, 4, 4).found);
}

TEST_F(Placement, ShowPlacesInTheRun) {
    // A run on row 10 over the full width. Centring 4 rows on it puts the top at 10 - 4 / 2 = 8.
    ShowRun run{true, 10, 0, 81, 4};
    ShowPlace centred = show_place(table, run, 4, 20, 0, 4);
    EXPECT_EQ(centred.cells.left, 30);
    EXPECT_EQ(centred.cells.right, 50);
    EXPECT_EQ(centred.cells.top, 8);
    EXPECT_EQ(centred.cells.bottom, 12);
    run.horizontal = 2;
    // Right-aligned, the indent is kept from the edge: 81 - 2 - 20 = 59. Three rows from row 10
    // end at 13.
    ShowPlace right = show_place(table, run, 5, 20, 2, 3);
    EXPECT_EQ(right.cells.left, 59);
    EXPECT_EQ(right.cells.bottom, 13);
    take(0, 20, 81, 27);
    run.horizontal = 1;
    // Here the height comes from the free rows, not from the 3 asked for: row 20 is taken, so the
    // window ends at 19 and takes 19 - 10 = 9.
    ShowPlace all_rows = show_place(table, run, 1, 20, 0, 3);
    EXPECT_EQ(all_rows.cells.bottom, 19);
    EXPECT_EQ(all_rows.rows_taken, 9);
}

TEST_F(Placement, MarkingStaysInsideTheGrid) {
    // The rectangle reaches past all four edges; without clamping, the marking would write outside
    // the grid.
    show_mark_cells(table, 3, {-5, -4, 90, 40});
    EXPECT_EQ(table.grid[0][0], 3);
    EXPECT_EQ(table.grid[81][27], 3);
}

TEST_F(Placement, ThemeEditorSearchAndMarking) {
    flavor_set(flavor_for(Program::theme_editor));
    take(0, 0, 9, 0);
    // Column 0 is taken on row 0: the first free cell to its right.
    ShowRun run = show_find_run(table, 3, 1);
    ASSERT_TRUE(run.found);
    EXPECT_EQ(run.row, 0);
    EXPECT_EQ(run.left, 10);
    // Right-aligned (its code 1) steps rows at once.
    ShowRun right = show_find_run(table, 2, 1);
    EXPECT_EQ(right.row, 1);
    // Marking stops at a cell already taken.
    take(12, 1, 12, 1);
    // Row 0 is free from column 10 to 14, but the taken cell on row 1 cuts the returned rectangle
    // to column 11 and keeps its old owner.
    CellRect marked = show_mark_cells(table, 2, {10, 0, 14, 1});
    EXPECT_EQ(marked.right, 11);
    EXPECT_EQ(table.grid[12][1], 1);
    EXPECT_EQ(table.grid[11][1], 2);
}

}  // namespace
}  // namespace zesta
