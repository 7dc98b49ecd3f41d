#pragma once
// The stroked fonts' upper half, made at build time by zesta_fontgen: the
// Hershey fonts hold ASCII alone, so the accented letters of the PC set are
// composed from their base letters and an accent in the same stroke style,
// and every other character of the upper half is drawn from its 8x16 glyph.
#include <vector>

namespace fontgen {

constexpr int pen_up = -128;

struct StrokeGlyph {
    int width = 0;
    std::vector<int> points;  // x, y pairs; x == pen_up starts a new stroke
};

// Fills glyphs 127..255 of a font whose glyphs 32..126 are read; `heavy`
// draws the accents doubled (the triplex font); `glyphs16` holds the 256
// glyphs of the 8x16 bitmap font, 16 rows each.
void add_upper_half(std::vector<StrokeGlyph>& glyphs, bool heavy,
                    const std::vector<unsigned char>& glyphs16);

}  // namespace fontgen
