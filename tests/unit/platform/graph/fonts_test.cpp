// The embedded fonts: the PC character set's arrows and letters in both
// bitmap sizes, and a glyph for every printable character (and for 31) in
// both stroked fonts.
#include "platform/fonts/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

int lit_rows(const uint8_t* glyph, int height) {
    int rows = 0;
    for (int i = 0; i < height; ++i) rows += glyph[i] != 0;
    return rows;
}

// An arrow or triangle points where its outermost lit row is narrower than
// the row two further in.
bool points(const uint8_t* glyph, int height, bool down) {
    int first = 0, last = height - 1;
    while (first < height && !glyph[first]) ++first;
    while (last > first && !glyph[last]) --last;
    if (last - first < 2) return false;
    int tip = down ? last : first, inner = down ? last - 2 : first + 2;
    return __builtin_popcount(glyph[tip]) < __builtin_popcount(glyph[inner]);
}

TEST(BitmapFont, ArrowsPointTheirWay) {
    struct Case {
        unsigned char c;
        bool up, down;
    } cases[] = {{0x18, true, false}, {0x19, false, true}, {0x1f, false, true}};
    for (auto [c, up, down] : cases) {
        for (int height : {8, 16}) {
            const uint8_t* glyph = height == 8 ? pc::font_8x8_glyph(c) : pc::font_8x16_glyph(c);
            EXPECT_EQ(points(glyph, height, false), up) << "char " << int(c) << " in 8x" << height;
            EXPECT_EQ(points(glyph, height, true), down) << "char " << int(c) << " in 8x" << height;
        }
    }
}

TEST(BitmapFont, LettersDrawnAndUpperHalfBlank) {
    for (unsigned char c : {'A', 'g', '0', '~', '\\'}) {
        EXPECT_GE(lit_rows(pc::font_8x8_glyph(c), 8), 2) << c;
        EXPECT_GE(lit_rows(pc::font_8x16_glyph(c), 16), 2) << c;
    }
    EXPECT_EQ(lit_rows(pc::font_8x8_glyph(' '), 8), 0);
    EXPECT_EQ(lit_rows(pc::font_8x16_glyph(200), 16), 0);
    EXPECT_NE(std::memcmp(pc::font_8x8_glyph('A'), pc::font_8x8_glyph('B'), 8), 0);
}

TEST(StrokeFont, PrintableCharactersHaveGlyphs) {
    for (auto font : {pc::StrokeFont::triplex, pc::StrokeFont::small}) {
        for (int c = 31; c <= 126; ++c) {
            const pc::StrokeGlyph& glyph = pc::stroke_glyph(font, c);
            EXPECT_GT(glyph.width, 0) << c;
            if (c != ' ') {
                EXPECT_GE(glyph.count, 2) << c;
            }
        }
        EXPECT_EQ(pc::stroke_glyph(font, 200).count, 0);
        EXPECT_EQ(pc::stroke_glyph(font, 10).width, 0);
    }
}

TEST(StrokeFont, CapitalsSitOnTheBaseline) {
    const pc::StrokeGlyph& glyph = pc::stroke_glyph(pc::StrokeFont::small, 'E');
    int top = 0, bottom = -100;
    for (int i = 0; i < glyph.count; ++i) {
        if (glyph.points[2 * i] == pc::stroke_pen_up) continue;
        top = std::min<int>(top, glyph.points[2 * i + 1]);
        bottom = std::max<int>(bottom, glyph.points[2 * i + 1]);
    }
    EXPECT_EQ(top, -pc::stroke_cap_height);
    EXPECT_EQ(bottom, 0);
}

}  // namespace
