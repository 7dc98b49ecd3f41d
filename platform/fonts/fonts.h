#pragma once
// The fonts embedded at build time, so the programs need no font files at
// run time: the PC character set in 8x8 (graphics) and 8x16 (text mode)
// from console-data PSF files, and the Hershey stroked fonts.
#include <cstdint>

namespace pc {
// 8 bytes, one a row, bit 7 the leftmost pixel.
const uint8_t* font_8x8_glyph(unsigned char c);
// 16 bytes, one a row, bit 7 the leftmost pixel.
const uint8_t* font_8x16_glyph(unsigned char c);

// A stroked glyph in font units: x grows right from the glyph's left edge,
// y grows down from the baseline (capitals reach stroke_cap_height above it,
// descenders stroke_descent below). points holds count (x, y) pairs; a pair
// whose x is stroke_pen_up lifts the pen before the next point.
struct StrokeGlyph {
    int width;  // the advance
    int count;
    const int8_t* points;
};
constexpr int8_t stroke_pen_up = -128;
constexpr int stroke_cap_height = 21;
constexpr int stroke_descent = 7;
enum class StrokeFont { triplex, small };
// Characters 31 to 255 have glyphs (0xFF, the no-break space, a blank);
// the control characters 0 to 30 are empty with width 0.
const StrokeGlyph& stroke_glyph(StrokeFont font, unsigned char c);
}  // namespace pc
