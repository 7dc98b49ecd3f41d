// Fills: the twelve fill styles and the 8x8 user pattern, bars, 3-D bars and
// filled polygons. Patterns are anchored to the screen (row y & 7, bit
// 7 - (x & 7)); set bits take the fill colour and clear bits the background.
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/graph/graph_internal.h"

namespace bgi {
namespace detail {

namespace {
// Rows are indexed by FillStyle, so their order must follow that enum. USER_FILL has no row here;
// its pattern lives in the state.
const uint8_t fill_patterns[USER_FILL][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // line
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slash
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // slash
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // backslash
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // light backslash
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

}  // namespace

// The row pointer is the screen row's first pixel, not the span's, which keeps the pattern
// anchored when spans start at different x. The ends are inclusive and must already be clipped,
// with x0 <= x1. Bits 0x88 colour the pixels where x & 7 is 0 or 4.
void pattern_row(uint8_t* row, int x0, int x1, uint8_t bits, int colour) {
    uint8_t fore = uint8_t(colour & 15);
    if (bits == 0xFF || bits == 0x00) {
        std::memset(row + x0, bits ? fore : 0, size_t(x1 - x0 + 1));
        return;
    }
    for (int x = x0; x <= x1; ++x) row[x] = (bits & (0x80 >> (x & 7))) ? fore : 0;
}

// USER_FILL must branch away because it is one past the table's last row; setfillstyle's range
// check keeps the other indices valid. The user rows are the live state, not a copy.
const uint8_t* current_fill_rows() {
    const State& s = state();
    return s.fill_style == USER_FILL ? s.user_fill : fill_patterns[s.fill_style];
}

// Takes screen coordinates with the corners in either order, and adds the rows it wrote to `rows`.
void fill_rectangle(const Clip& clip, RowSpan& rows, int left, int top, int right, int bottom) {
    // Ordering comes before clipping, because afterwards left > right means that nothing is
    // visible.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, clip.left);
    right = std::min(right, clip.right);
    top = std::max(top, clip.top);
    bottom = std::min(bottom, clip.bottom);
    if (left > right || top > bottom) return;
    const uint8_t* pattern = current_fill_rows();
    int colour = state().fill_colour;
    for (int y = top; y <= bottom; ++y)
        pattern_row(pc::framebuffer() + y * pc::fb_width, left, right, pattern[y & 7], colour);
    rows.add(top, bottom);
}

}  // namespace detail

using detail::state;

// USER_FILL is accepted and selects the pattern last stored in the state. A refused style leaves
// the colour unchanged as well.
void setfillstyle(int pattern, int colour) {
    if (pattern < EMPTY_FILL || pattern > USER_FILL) {
        state().result = grError;
        return;
    }
    state().fill_style = pattern;
    state().fill_colour = colour & MAXCOLORS;
}

// Exactly eight bytes are copied, zero bytes included, so the argument is not a terminated string
// and the caller may reuse its buffer.
void setfillpattern(const char* pattern8x8, int colour) {
    if (!pattern8x8) return;
    std::memcpy(state().user_fill, pattern8x8, 8);
    state().fill_style = USER_FILL;
    state().fill_colour = colour & MAXCOLORS;
}

// Gives the stored user pattern even while a standard style is selected.
void getfillpattern(char* pattern8x8) {
    if (pattern8x8) std::memcpy(pattern8x8, state().user_fill, 8);
}

void getfillsettings(fillsettingstype* settings) {
    if (!settings) return;
    settings->pattern = state().fill_style;
    settings->color = state().fill_colour;
}

void bar(int left, int top, int right, int bottom) {
    detail::RowSpan rows;
    detail::fill_rectangle(detail::drawing_clip(), rows, detail::absolute_x(left),
                           detail::absolute_y(top), detail::absolute_x(right),
                           detail::absolute_y(bottom));
}

// Corners are ordered first so that the depth recedes from the true right and top edges. For (10,
// 50, 30, 100) with depth 8, the back edge stands at x = 38 from y = 92 up to 42. Without top_flag
// the three lines of the top are left out.
void bar3d(int left, int top, int right, int bottom, int depth, int top_flag) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    if (depth == 0) return;
    // The side and top recede up and to the right at 45 degrees.
    int back_right = right + depth, back_top = top - depth, back_bottom = bottom - depth;
    line(right, bottom, back_right, back_bottom);
    line(back_right, back_bottom, back_right, back_top);
    if (top_flag) {
        line(right, top, back_right, back_top);
        line(left, top, left + depth, back_top);
        line(left + depth, back_top, back_right, back_top);
    }
}

// Edges join each point to the next, and the modulo joins the last to the first, so callers need
// not repeat the first point.
void fillpoly(int point_count, const int* points) {
    if (!points || point_count < 2) return;
    const detail::Clip clip = detail::drawing_clip();
    std::vector<int> xs(point_count), ys(point_count);
    int y_min = detail::coordinate_limit, y_max = -detail::coordinate_limit;
    for (int i = 0; i < point_count; ++i) {
        xs[i] = detail::absolute_x(points[2 * i]);
        ys[i] = detail::absolute_y(points[2 * i + 1]);
        y_min = std::min(y_min, ys[i]);
        y_max = std::max(y_max, ys[i]);
    }
    // Limiting the scan to the clip's rows also keeps the row pointer below inside the
    // framebuffer.
    y_min = std::max(y_min, clip.top);
    y_max = std::min(y_max, clip.bottom);
    // Scan lines through pixel centres; spans between pairs of crossings
    // (even-odd), each edge counted half-open so vertices are not doubled.
    const uint8_t* pattern = detail::current_fill_rows();
    int colour = state().fill_colour;
    std::vector<int> crossings;
    detail::RowSpan rows;
    for (int y = y_min; y <= y_max; ++y) {
        crossings.clear();
        for (int i = 0; i < point_count; ++i) {
            int j = (i + 1) % point_count;
            int ya = ys[i], yb = ys[j], xa = xs[i], xb = xs[j];
            // A level edge has no single crossing, and its zero height would be the divisor below.
            if (ya == yb) continue;
            if (ya > yb) std::swap(ya, yb), std::swap(xa, xb);
            if (y < ya || y >= yb) continue;
            // On the edge from (10, 0) to (20, 4), y = 1 gives t = 0.25 and x = 12.5, rounded to
            // 13; y = 4 is left to the edge that starts there.
            double t = double(y - ya) / double(yb - ya);
            crossings.push_back(int(std::lround(xa + t * (xb - xa))));
        }
        // Crossings arrive in edge order and must run left to right before pairing: 10, 20, 30, 40
        // fills 10 to 20 and 30 to 40, leaving the gap of a concave shape open.
        std::sort(crossings.begin(), crossings.end());
        uint8_t* row = pc::framebuffer() + y * pc::fb_width;
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            int x0 = std::max(crossings[k], clip.left), x1 = std::min(crossings[k + 1], clip.right);
            if (x0 > x1) continue;
            detail::pattern_row(row, x0, x1, pattern[y & 7], colour);
            rows.add(y);
        }
    }
    // The outline, closed, in the current colour and line style.
    for (int i = 0; i < point_count; ++i) {
        int j = (i + 1) % point_count;
        // Passes the caller's points, not xs and ys, since line takes viewport coordinates as bar
        // does. Drawn after the fill, the outline stays on top and covers the bottom row that the
        // half-open rule omits.
        line(points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1]);
    }
}

}  // namespace bgi
