// Text: font 0 is the 8x8 PC-charset bitmap font (size n draws each dot as
// an n x n block), fonts 1 and 2 are the Hershey triplex and simplex fonts,
// drawn as strokes. Stroked sizes scale from size 4, the fonts' base size;
// size 0 is the user size, base x mult / div in each direction. A stroked
// text box runs from its top line, some way above the capitals, to the
// descender line, and justification places that box at the given point: as
// in the classic stroked fonts, top-aligned letters begin a few pixels below
// the point, where the library's highlight bars and wipes begin.
#include <cmath>
#include <cstring>

#include "platform/fonts/fonts.h"
#include "platform/graph/graph_internal.h"

namespace bgi {
namespace detail {
namespace {

// The classic sizes run from 1 to 10; larger ones keep growing so that the
// library's size searches (grow until the text is too wide) always end.
constexpr int max_char_size = 255;
// The box above the capital line, in font units: room for the tall glyphs
// (brackets, the bar), which rise 4 units above the capitals, and the gap
// below the box top that the library's bars, wipes and title mark expect.
// At the windows' size (a 17-pixel box) the capitals and i-dots begin 6
// pixels down, below the 5 pixels by which the edit box's wipe of the row
// above reaches into a row; at the title's sizes about 2 x size + 6 pixels.
constexpr int stroke_top_units = 16;
constexpr int stroke_box_units = stroke_top_units + pc::stroke_cap_height + pc::stroke_descent;

// Pixels per font unit at size 4, across and down. The small font's box
// stays 10 pixels high at size 4, the height that the windows' and the key
// prompt's size searches measure, so its letters are drawn shorter to leave
// the room above them; their widths are those the searches expect. The
// triplex keeps its letters, and its box grows by the room above them: no
// size search measures its height (the title's is by width).
struct StrokeScale {
    double across, down;
};
constexpr StrokeScale small_scale{10.0 / (pc::stroke_cap_height + pc::stroke_descent),
                                  10.0 / stroke_box_units};
constexpr StrokeScale triplex_scale{21.0 / (pc::stroke_cap_height + pc::stroke_descent),
                                    21.0 / (pc::stroke_cap_height + pc::stroke_descent)};

struct Metrics {
    bool stroked;
    pc::StrokeFont stroke_font;
    int bitmap_size;  // dot size of the bitmap font
    double sx, sy;    // pixels per font unit of a stroked font
    int height;       // the text box's height
    int baseline;     // box top to baseline, in pixels
};

Metrics current_metrics() {
    const State& s = state();
    Metrics m{};
    int size = s.text.charsize;
    if (s.text.font == DEFAULT_FONT) {
        m.stroked = false;
        m.bitmap_size = std::clamp(size, 1, max_char_size);
        m.height = 8 * m.bitmap_size;
        return m;
    }
    m.stroked = true;
    m.stroke_font = s.text.font == TRIPLEX_FONT ? pc::StrokeFont::triplex : pc::StrokeFont::small;
    const StrokeScale base = s.text.font == TRIPLEX_FONT ? triplex_scale : small_scale;
    if (size == USER_CHAR_SIZE) {
        // A user size is held to the largest fixed size, so that no factors
        // a caller passes push an extent or a stroke end out of int range.
        const double largest = max_char_size / 4.0;
        m.sx = base.across * std::min(double(s.user_mult_x) / s.user_div_x, largest);
        m.sy = base.down * std::min(double(s.user_mult_y) / s.user_div_y, largest);
    } else {
        m.sx = base.across * size / 4.0;
        m.sy = base.down * size / 4.0;
    }
    m.height = int(std::lround(stroke_box_units * m.sy));
    m.baseline = int(std::lround((stroke_top_units + pc::stroke_cap_height) * m.sy));
    return m;
}

int char_advance(const Metrics& m, unsigned char c) {
    if (!m.stroked) return 8 * m.bitmap_size;
    return int(std::lround(pc::stroke_glyph(m.stroke_font, c).width * m.sx));
}

int text_advance(const Metrics& m, const char* text) {
    int width = 0;
    for (const char* p = text; *p; ++p) width += char_advance(m, static_cast<unsigned char>(*p));
    return width;
}

// Maps a point of the upright text (u along the baseline from the text's
// start, v down from the box top) to the screen.
struct Placement {
    bool vertical;
    int x, y;  // screen point of u = 0, v = 0
    int screen_x(int u, int v) const { return vertical ? x + v : x + u; }
    int screen_y(int u, int v) const { return vertical ? y - u : y + v; }
};

void draw_bitmap_char(const Clip& clip, RowSpan& rows, const Placement& at, int u0, int n,
                      unsigned char c, int colour) {
    const uint8_t* glyph = pc::font_8x8_glyph(c);
    for (int row = 0; row < 8; ++row) {
        uint8_t bits = glyph[row];
        for (int col = 0; bits && col < 8; ++col) {
            if (!(bits & (0x80 >> col))) continue;
            for (int dv = 0; dv < n; ++dv) {
                int v = row * n + dv, u = u0 + col * n;
                if (at.vertical) {
                    for (int du = 0; du < n; ++du) {
                        int x = at.screen_x(u + du, v), y = at.screen_y(u + du, v);
                        if (clip.contains(x, y)) *pixel_at(x, y) = uint8_t(colour), rows.add(y);
                    }
                } else {
                    horizontal_run(clip, rows, at.screen_x(u, v), at.screen_x(u + n - 1, v),
                                   at.screen_y(u, v), colour, COPY_PUT);
                }
            }
        }
    }
}

void draw_stroke_char(const Clip& clip, RowSpan& rows, const Placement& at, int u0,
                      const Metrics& m, unsigned char c, int colour) {
    const pc::StrokeGlyph& glyph = pc::stroke_glyph(m.stroke_font, c);
    bool pen_down = false;
    int last_x = 0, last_y = 0;
    for (int i = 0; i < glyph.count; ++i) {
        int gx = glyph.points[2 * i], gy = glyph.points[2 * i + 1];
        if (gx == pc::stroke_pen_up) {
            pen_down = false;
            continue;
        }
        int u = u0 + int(std::lround(gx * m.sx));
        // The text box holds its letters: a descender ends on the box's
        // last row, so lines set one box height apart never overlap.
        int v = std::min(m.baseline + int(std::lround(gy * m.sy)), m.height - 1);
        int x = at.screen_x(u, v), y = at.screen_y(u, v);
        if (pen_down)
            draw_line(clip, rows, last_x, last_y, x, y, colour, 0xFFFF, NORM_WIDTH, COPY_PUT);
        last_x = x, last_y = y;
        pen_down = true;
    }
}

void draw_text(int x, int y, const char* text) {
    const State& s = state();
    Metrics m = current_metrics();
    int width = text_advance(m, text);
    bool vertical = s.text.direction == VERT_DIR;
    // Offsets of the box from the point: along the text and across it.
    int along = s.text.horiz == CENTER_TEXT ? width / 2 : s.text.horiz == RIGHT_TEXT ? width : 0;
    int across = s.text.vert == CENTER_TEXT   ? m.height / 2
                 : s.text.vert == BOTTOM_TEXT ? m.height - (m.stroked ? 0 : 1)
                                              : 0;
    Placement at{vertical, 0, 0};
    int ax = absolute_x(x), ay = absolute_y(y);
    if (!vertical) {
        at.x = ax - along;
        at.y = ay - across;
    } else {
        // Upward text: horizontal justification moves the box across (x),
        // vertical justification along the text (y); bottom is its start.
        int box_across = s.text.horiz == CENTER_TEXT  ? m.height / 2
                         : s.text.horiz == RIGHT_TEXT ? m.height
                                                      : 0;
        int start = s.text.vert == CENTER_TEXT ? width / 2 : s.text.vert == TOP_TEXT ? width : 0;
        at.x = ax - box_across;
        at.y = ay + start;
    }
    const Clip clip = drawing_clip();
    RowSpan rows;
    int u = 0;
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (m.stroked)
            draw_stroke_char(clip, rows, at, u, m, c, s.colour);
        else
            draw_bitmap_char(clip, rows, at, u, m.bitmap_size, c, s.colour);
        u += char_advance(m, c);
    }
}

}  // namespace
}  // namespace detail

using detail::state;

void settextstyle(int font, int direction, int charsize) {
    detail::State& s = state();
    if (font < 0 || font > 10) {
        s.result = grInvalidFontNum;
        return;
    }
    if (font > SMALL_FONT) {
        // The classic kernel's other font files are not part of this one.
        s.result = grFontNotFound;
        font = DEFAULT_FONT;
    }
    s.text.font = font;
    s.text.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
    s.text.charsize = std::clamp(charsize, 0, detail::max_char_size);
    if (font == DEFAULT_FONT && s.text.charsize == 0) s.text.charsize = 1;
}

void setusercharsize(int multx, int divx, int multy, int divy) {
    detail::State& s = state();
    if (divx <= 0 || divy <= 0 || multx < 0 || multy < 0) {
        s.result = grError;
        return;
    }
    s.user_mult_x = multx;
    s.user_div_x = divx;
    s.user_mult_y = multy;
    s.user_div_y = divy;
}

void settextjustify(int horiz, int vert) {
    detail::State& s = state();
    if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
        s.result = grError;
        return;
    }
    s.text.horiz = horiz;
    s.text.vert = vert;
}

void gettextsettings(textsettingstype* settings) {
    if (settings) *settings = state().text;
}

int textwidth(const char* text) {
    if (!text) return 0;
    return detail::text_advance(detail::current_metrics(), text);
}

int textheight(const char* /*text: every string has the font's height*/) {
    return detail::current_metrics().height;
}

void outtext(const char* text) {
    if (!text) return;
    detail::State& s = state();
    detail::draw_text(s.x, s.y, text);
    if (s.text.horiz == LEFT_TEXT && s.text.direction == HORIZ_DIR)
        s.x = detail::clamp_coordinate((long long)s.x + textwidth(text));
}

void outtextxy(int x, int y, const char* text) {
    if (text) detail::draw_text(x, y, text);
}

}  // namespace bgi
