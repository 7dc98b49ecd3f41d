#pragma once
// Putting windows on the screen. window_show places a window where free
// cells are (and marks them); window_pop_up puts it over whatever is there,
// at a place computed from the screen and the text, and saves what it
// covers so that closing it puts that back. Both draw the same box: a
// filled rectangle with a raised frame, an optional centred title with a
// double underline, and the lines, letter-spaced so that a justified block
// fills the width of its widest line. An edit box is handed to the editor
// instead, and F1 in it shows its help.
//
// Colour arguments use the usual numbers (0 black, 9 light blue): they are
// swapped for the palette, on which entry 9 shows black and 0 the
// background. Placement codes are the program's own (see placement.h).
#include <string_view>

#include "lib/window/window.h"

namespace zesta {

int window_map_colour(const ScreenContext& screen, int colour);

// The window's rows as placed, or for an edit box the key that ended the
// editing; 0 when no free cell was found.
int window_show(WindowTable& table, WindowHandle handle, int horizontal, int vertical,
                int background, int text_colour, int justification);
// The window's rows, or for an edit box the key that ended the editing; 0
// when the box could not be shown.
int window_pop_up(WindowTable& table, WindowHandle handle, int horizontal, int vertical,
                  int background, int text_colour, int justification);

// A one-row strip over the full width laid over the text row whose top is at
// pixel row_y (the row a list view reports): the strip takes that row's cell
// by the pop-up's row formula and starts at row_y itself, so its letters
// fall exactly on the row's own. The result is window_pop_up's.
int window_pop_up_over_row(WindowTable& table, WindowHandle handle, int row_y, int background,
                           int text_colour);

// A window that floats over the screen (the WAIT column of a replay): placed
// as window_show places it, but it takes no cells, so the windows shown
// after it get the places they would have without it, and it is never
// drawn into the screen, so what is drawn under it meanwhile is whole when
// it goes (erased or closed). One at a time. Redrawing it is
// window_redraw_marked with an empty marker in colour.
int window_show_floating(WindowTable& table, WindowHandle handle, int horizontal, int vertical,
                         int background, int text_colour, int justification);
void window_redraw_floating(WindowTable& table, WindowHandle handle, int colour);

// Redraws a shown window; the line equal to marker gets a bar of colour.
void window_redraw_marked(WindowTable& table, WindowHandle handle, std::string_view marker,
                          int colour, bool repaint);
void window_hatch(WindowTable& table, WindowHandle handle);
void window_fill_pattern(WindowTable& table, WindowHandle handle, int pattern_colour,
                         int text_colour);
// Shades one text row (at y, inside the caller's viewport) of the selected window.
void window_shade_row(WindowTable& table, int y);
// placement: 2 right, 4 centre, other left.
void window_place_picture(WindowTable& table, WindowHandle handle, int placement,
                          std::string_view name);
void window_frame(const ScreenContext& screen, int x1, int y1, int x2, int y2);
void window_frame_bright(const ScreenContext& screen, int x1, int y1, int x2, int y2);
void window_draw_frame(WindowTable& table, WindowHandle handle);
void window_draw_bright_frame(WindowTable& table, WindowHandle handle);

// Internal to the window module and the editor: the font and scaling of
// the windows, and the widest line's pixel width.
void window_select_font(const WindowTable& table);
int window_block_width(const WindowTable& table, const TextWindow& window);
// Draws the window's lines from y on, in a box from x1 to x2; the line equal
// to a non-empty marker gets a bar of marker_colour.
void window_draw_lines(WindowTable& table, TextWindow& window, int x1, int x2, float y,
                       int block_width, bool strip, std::string_view marker = {},
                       int marker_colour = 0);
// Draws the title and its double underline from y; returns the y after it.
float window_draw_title(WindowTable& table, TextWindow& window, int x1, int x2, float y,
                        int block_width);

}  // namespace zesta
