// Lines, points and outlines: Bresenham lines in a 16-bit style pattern,
// thickness 1 or 3, copy or XOR; the current position; rectangles and
// polylines. Solid horizontal runs are written as whole rows.
#include <cstdlib>
#include <cstring>

#include "platform/graph/graph_internal.h"

namespace bgi {
namespace detail {

namespace {
// The top bit is the first pixel of the line: 0xCCCC gives two pixels on and two off, 0xF8F8 five
// on and three off. An unknown style is drawn solid.
unsigned style_pattern(int style, unsigned user) {
    switch (style) {
        case DOTTED_LINE:
            return 0xCCCC;
        case CENTER_LINE:
            return 0xF8E4;
        case DASHED_LINE:
            return 0xF8F8;
        case USERBIT_LINE:
            return user & 0xFFFF;
        default:
            return 0xFFFF;
    }
}

inline void plot(const Clip& clip, int x, int y, int colour, int mode) {
    if (clip.contains(x, y)) write_pixel(pixel_at(x, y), colour, mode);
}
}  // namespace

// The ends may come in either order and may lie outside the clip. A run that is clipped away
// completely returns before it adds its row, so it causes no screen update.
void horizontal_run(const Clip& clip, RowSpan& rows, int x0, int x1, int y, int colour, int mode) {
    if (x0 > x1) std::swap(x0, x1);
    if (y < clip.top || y > clip.bottom) return;
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    if (x0 > x1) return;
    uint8_t* p = pixel_at(x0, y);
    if (mode == COPY_PUT) {
        std::memset(p, colour & 15, size_t(x1 - x0 + 1));
    } else {
        for (int x = x0; x <= x1; ++x) write_pixel(p++, colour, mode);
    }
    rows.add(y);
}

void draw_line(const Clip& clip, RowSpan& rows, int x0, int y0, int x1, int y1, int colour,
               unsigned pattern, int thickness, int mode) {
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    bool thick = thickness == THICK_WIDTH;
    int reach = thick ? 1 : 0;
    // Nothing of a line whose bounding box misses the clip is drawn.
    if (std::max(x0, x1) + reach < clip.left || std::min(x0, x1) - reach > clip.right ||
        std::max(y0, y1) + reach < clip.top || std::min(y0, y1) - reach > clip.bottom)
        return;
    // Bits above the low 16 are dropped first, so the test for a solid line below compares just
    // the part that is used.
    pattern &= 0xFFFF;
    if (pattern == 0xFFFF && dy == 0) {
        for (int k = -reach; k <= reach; ++k)
            horizontal_run(clip, rows, x0, x1, y0 + k, colour, mode);
        return;
    }
    // The rows are held to the clip because the bounding box may reach past it, and RowSpan hands
    // its range on as it is.
    rows.add(std::max(clip.top, std::min(y0, y1) - reach),
             std::min(clip.bottom, std::max(y0, y1) + reach));
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    bool x_major = dx >= dy;
    // Bresenham's error starts at half the major length and loses the minor length at each step;
    // when it falls below 0, the minor axis moves by one. From (0,0) to (5,2) err starts at 2 and
    // the rows for x = 0 to 5 are 0, 0, 1, 1, 2, 2.
    int err = (x_major ? dx : dy) / 2;
    int steps = x_major ? dx : dy;
    int x = x0, y = y0;
    for (int i = 0; i <= steps; ++i) {
        // The pattern repeats every 16 steps. Steps outside the clip count too, so clipping
        // doesn't shift the dashes.
        if (pattern & (0x8000u >> (i & 15))) {
            plot(clip, x, y, colour, mode);
            if (thick) {
                // Thick lines are three parallel lines across the minor axis.
                if (x_major) {
                    plot(clip, x, y - 1, colour, mode);
                    plot(clip, x, y + 1, colour, mode);
                } else {
                    plot(clip, x - 1, y, colour, mode);
                    plot(clip, x + 1, y, colour, mode);
                }
            }
        }
        if (x_major) {
            x += sx;
            err -= dy;
            if (err < 0) y += sy, err += dx;
        } else {
            y += sy;
            err -= dx;
            if (err < 0) x += sx, err += dy;
        }
    }
}

// Takes viewport coordinates and adds the origin here, so callers must not pass absolute ones. The
// rows reach the video layer when rows goes out of scope.
void current_line(int x0, int y0, int x1, int y1) {
    const State& s = state();
    RowSpan rows;
    draw_line(drawing_clip(), rows, absolute_x(x0), absolute_y(y0), absolute_x(x1), absolute_y(y1),
              s.colour, style_pattern(s.line_style, s.line_pattern), s.thickness, s.write_mode);
}

}  // namespace detail

using detail::state;

// A bad style or thickness sets the result to grError and leaves all three settings as they were.
// The pattern is stored for every style, but style_pattern reads it for USERBIT_LINE alone.
void setlinestyle(int style, unsigned pattern, int thickness) {
    detail::State& s = state();
    if (style < SOLID_LINE || style > USERBIT_LINE ||
        (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
        s.result = grError;
        return;
    }
    s.line_style = style;
    s.line_pattern = pattern & 0xFFFF;
    s.thickness = thickness;
}

void getlinesettings(linesettingstype* settings) {
    if (!settings) return;
    const detail::State& s = state();
    settings->linestyle = s.line_style;
    settings->upattern = s.line_pattern;
    settings->thickness = s.thickness;
}

// Any mode other than XOR_PUT becomes COPY_PUT, OR_PUT and AND_PUT included.
void setwritemode(int mode) { state().write_mode = mode == XOR_PUT ? XOR_PUT : COPY_PUT; }

void moveto(int x, int y) {
    state().x = detail::clamp_coordinate(x);
    state().y = detail::clamp_coordinate(y);
}

// The sum is made in long long, so a large dx can't overflow before it is clamped.
void moverel(int dx, int dy) {
    moveto(detail::clamp_coordinate((long long)state().x + dx),
           detail::clamp_coordinate((long long)state().y + dy));
}

int getx() { return state().x; }
int gety() { return state().y; }

// The line is drawn before the position moves, since its start is read from the state.
void lineto(int x, int y) {
    x = detail::clamp_coordinate(x);
    y = detail::clamp_coordinate(y);
    detail::current_line(state().x, state().y, x, y);
    moveto(x, y);
}

void linerel(int dx, int dy) {
    lineto(detail::clamp_coordinate((long long)state().x + dx),
           detail::clamp_coordinate((long long)state().y + dy));
}

void line(int x1, int y1, int x2, int y2) {
    detail::current_line(detail::clamp_coordinate(x1), detail::clamp_coordinate(y1),
                         detail::clamp_coordinate(x2), detail::clamp_coordinate(y2));
}

void rectangle(int left, int top, int right, int bottom) {
    left = detail::clamp_coordinate(left);
    right = detail::clamp_coordinate(right);
    top = detail::clamp_coordinate(top);
    bottom = detail::clamp_coordinate(bottom);
    // The sides below are shortened or lengthened by reach, which needs top above bottom.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    detail::current_line(left, top, right, top);
    // A second line on the same row would erase the first in XOR mode.
    if (bottom == top) return;
    detail::current_line(left, bottom, right, bottom);
    // Thin sides leave out the corners, so an XOR rectangle has no holes
    // there; thick ones reach over them to square the corners off.
    int reach = state().thickness == THICK_WIDTH ? 1 : -1;
    // With fewer than two rows between the edges, a thin box has no side pixels left. With top 10
    // and bottom 20, thin sides run from 11 to 19 and thick ones from 9 to 21.
    if (bottom - top < 2 && reach < 0) return;
    detail::current_line(left, top - reach, left, bottom + reach);
    if (right != left) detail::current_line(right, top - reach, right, bottom + reach);
}

// The points are x, y pairs, so the array must hold 2 * point_count values. The outline isn't
// closed unless the last point repeats the first.
void drawpoly(int point_count, const int* points) {
    if (!points || point_count < 2) return;
    for (int i = 1; i < point_count; ++i)
        line(points[2 * i - 2], points[2 * i - 1], points[2 * i], points[2 * i + 1]);
}

// Ignores the write mode: the pixel is always overwritten.
void putpixel(int x, int y, int colour) {
    int ax = detail::absolute_x(x), ay = detail::absolute_y(y);
    if (!detail::drawing_clip().contains(ax, ay)) return;
    *detail::pixel_at(ax, ay) = uint8_t(colour & 15);
    pc::framebuffer_touch(ay, ay);
}

// Reads are limited by the screen, not by the viewport; a point off the screen gives 0.
unsigned getpixel(int x, int y) {
    int ax = detail::absolute_x(x), ay = detail::absolute_y(y);
    if (!detail::screen_clip().contains(ax, ay)) return 0;
    return *detail::pixel_at(ax, ay);
}

}  // namespace bgi
