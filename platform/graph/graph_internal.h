#pragma once
// Shared state and pixel helpers of the graphics kernel's modules. All
// drawing goes through a Clip: the viewport (when its clip flag is on)
// intersected with the framebuffer, so nothing is ever written outside it.
#include <algorithm>
#include <cstdint>

#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace bgi::detail {

struct State {
    int result = grOk;
    bool initialised = false;
    int driver = VGA;
    int mode = VGAHI;
    int colour = WHITE;
    int background = BLACK;
    int line_style = SOLID_LINE;
    unsigned line_pattern = 0xFFFF;
    int thickness = NORM_WIDTH;
    int write_mode = COPY_PUT;
    int fill_style = SOLID_FILL;
    int fill_colour = WHITE;
    uint8_t user_fill[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    viewporttype view = {0, 0, pc::fb_width - 1, pc::fb_height - 1, 1};
    int x = 0, y = 0;  // the current position, relative to the viewport
    textsettingstype text = {DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
    int user_mult_x = 1, user_div_x = 1, user_mult_y = 1, user_div_y = 1;
};
State& state();
// Puts every setting back to the kernel's start values (initgraph,
// graphdefaults).
void reset_settings();

// Coordinates reach the kernel as 16-bit values in the classic kernel;
// clamping keeps absurd inputs from overflowing or looping for long.
constexpr int coordinate_limit = 32767;
inline int clamp_coordinate(long long v) {
    return int(std::clamp<long long>(v, -coordinate_limit, coordinate_limit));
}

// An absolute, inclusive rectangle that writes may touch.
struct Clip {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool empty() const { return left > right || top > bottom; }
};
// The viewport (when clipping is on) within the framebuffer.
Clip drawing_clip();
inline Clip screen_clip() { return {0, 0, pc::fb_width - 1, pc::fb_height - 1}; }

// Absolute position of a viewport-relative point.
inline int absolute_x(int x) { return clamp_coordinate((long long)state().view.left + x); }
inline int absolute_y(int y) { return clamp_coordinate((long long)state().view.top + y); }

// Collects the changed rows of one operation and hands them to the video
// layer once, when it goes out of scope.
class RowSpan {
  public:
    ~RowSpan() {
        if (first_ <= last_) pc::framebuffer_touch(first_, last_);
    }
    void add(int y) {
        first_ = std::min(first_, y);
        last_ = std::max(last_, y);
    }
    void add(int y0, int y1) {
        first_ = std::min(first_, y0);
        last_ = std::max(last_, y1);
    }

  private:
    int first_ = pc::fb_height, last_ = -1;
};

inline uint8_t* pixel_at(int x, int y) { return pc::framebuffer() + y * pc::fb_width + x; }

inline void write_pixel(uint8_t* p, int colour, int mode) {
    uint8_t c = uint8_t(colour & 15);
    switch (mode) {
        case XOR_PUT:
            *p ^= c;
            break;
        case OR_PUT:
            *p |= c;
            break;
        case AND_PUT:
            *p &= c;
            break;
        case NOT_PUT:
            *p = uint8_t(~c & 15);
            break;
        default:
            *p = c;
            break;
    }
}

// A horizontal run x0..x1 of one colour on row y, clipped.
void horizontal_run(const Clip& clip, RowSpan& rows, int x0, int x1, int y, int colour, int mode);
// A line between absolute points in the given pattern and thickness.
void draw_line(const Clip& clip, RowSpan& rows, int x0, int y0, int x1, int y1, int colour,
               unsigned pattern, int thickness, int mode);
// A line in the current colour, style, thickness and write mode, in
// viewport coordinates.
void current_line(int x0, int y0, int x1, int y1);
// Fills the absolute rectangle with the current fill style and colour.
void fill_rectangle(const Clip& clip, RowSpan& rows, int left, int top, int right, int bottom);
// One row of fill pattern bits from x0 to x1 (absolute, already clipped).
void pattern_row(uint8_t* row, int x0, int x1, uint8_t bits, int colour);
// The 8 pattern rows of the current fill style.
const uint8_t* current_fill_rows();

}  // namespace bgi::detail
