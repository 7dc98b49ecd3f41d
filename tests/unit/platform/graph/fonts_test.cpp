// The embedded fonts: the PC character set's arrows and letters in both
// bitmap sizes, all 256 characters drawn, and a glyph for every printable
// character (and for 31) in both stroked fonts, the accented letters
// composed.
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

// The letters keep the drawing every screen was made with when the fonts
// grew to the whole PC set (a font that merely covers the set draws "A",
// "j" and "y" otherwise).
TEST(BitmapFont, LettersKeepTheirDrawing) {
    const uint8_t a8[8] = {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00};
    const uint8_t j8[8] = {0x06, 0x00, 0x06, 0x06, 0x06, 0x66, 0x66, 0x3C};
    const uint8_t y8[8] = {0x00, 0x00, 0xC6, 0xC6, 0xC6, 0x7E, 0x06, 0xFC};
    const uint8_t a16[16] = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                             0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
    const uint8_t y16[16] = {0x00, 0x00, 0x00, 0x00, 0x00, 0xC6, 0xC6, 0xC6,
                             0xC6, 0xC6, 0xC6, 0x7E, 0x06, 0x0C, 0xF8, 0x00};
    EXPECT_EQ(std::memcmp(pc::font_8x8_glyph('A'), a8, 8), 0);
    EXPECT_EQ(std::memcmp(pc::font_8x8_glyph('j'), j8, 8), 0);
    EXPECT_EQ(std::memcmp(pc::font_8x8_glyph('y'), y8, 8), 0);
    EXPECT_EQ(std::memcmp(pc::font_8x16_glyph('A'), a16, 16), 0);
    EXPECT_EQ(std::memcmp(pc::font_8x16_glyph('y'), y16, 16), 0);
}

// Every character of the PC set has its glyph, picked by its Unicode value:
// only the blanks (0, space, the no-break space 0xFF) are empty.
TEST(BitmapFont, EveryCharacterIsDrawn) {
    for (int c = 0; c < 256; ++c) {
        const bool blank = c == 0 || c == ' ' || c == 0xFF;
        EXPECT_EQ(lit_rows(pc::font_8x8_glyph(c), 8) == 0, blank) << "char " << c << " in 8x8";
        EXPECT_EQ(lit_rows(pc::font_8x16_glyph(c), 16) == 0, blank) << "char " << c << " in 8x16";
    }
    EXPECT_NE(std::memcmp(pc::font_8x8_glyph('A'), pc::font_8x8_glyph('B'), 8), 0);
    // The code page is 437's, not the font's own: 0x9B is the cent sign
    // (a slashed o in code page 850), 0xE1 the sharp s, 0xC9 a double corner.
    EXPECT_NE(std::memcmp(pc::font_8x16_glyph(0x9B), pc::font_8x16_glyph('o'), 16), 0);
    const uint8_t* corner = pc::font_8x16_glyph(0xC9);  // top left: lines to the right and down
    EXPECT_EQ(corner[15] & 0x30, 0x30) << "double line down to the bottom";
    EXPECT_EQ(corner[0], 0) << "nothing above the corner";
}

TEST(StrokeFont, EveryPrintableCharacterHasAGlyph) {
    for (auto font : {pc::StrokeFont::triplex, pc::StrokeFont::small}) {
        for (int c = 31; c <= 255; ++c) {
            const pc::StrokeGlyph& glyph = pc::stroke_glyph(font, c);
            EXPECT_GT(glyph.width, 0) << c;
            if (c != ' ' && c != 0xFF) {
                EXPECT_GE(glyph.count, 2) << c;
            }
        }
        EXPECT_EQ(pc::stroke_glyph(font, 10).width, 0);
    }
}

struct Ink {
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
};

Ink ink_of(const pc::StrokeGlyph& glyph) {
    Ink ink;
    for (int i = 0; i < glyph.count; ++i) {
        if (glyph.points[2 * i] == pc::stroke_pen_up) continue;
        ink.left = std::min<int>(ink.left, glyph.points[2 * i]);
        ink.right = std::max<int>(ink.right, glyph.points[2 * i]);
        ink.top = std::min<int>(ink.top, glyph.points[2 * i + 1]);
        ink.bottom = std::max<int>(ink.bottom, glyph.points[2 * i + 1]);
    }
    return ink;
}

// An accented letter is its base letter's width, its accent above the
// letter (the cedilla below) and within the capital height and descent that
// the plain letters keep to.
TEST(StrokeFont, AccentedLettersKeepTheirBaseLettersWidthAndRow) {
    const struct {
        unsigned char accented;
        char base;
        bool below;
    } cases[] = {
        {0x82, 'e', false}, {0x90, 'E', false}, {0x8B, 'i', false}, {0x89, 'e', false},
        {0xA5, 'N', false}, {0xA4, 'n', false}, {0x8F, 'A', false}, {0x99, 'O', false},
        {0x98, 'y', false}, {0xA3, 'u', false}, {0x87, 'c', true},  {0x80, 'C', true},
    };
    for (auto font : {pc::StrokeFont::triplex, pc::StrokeFont::small}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "char " << int(c.accented) << " font " << int(font));
            const pc::StrokeGlyph& glyph = pc::stroke_glyph(font, c.accented);
            const pc::StrokeGlyph& base = pc::stroke_glyph(font, c.base);
            EXPECT_EQ(glyph.width, base.width);
            const Ink ink = ink_of(glyph), base_ink = ink_of(base);
            EXPECT_GE(ink.top, -pc::stroke_cap_height);
            EXPECT_LE(ink.bottom, pc::stroke_descent);
            if (c.below) {
                EXPECT_GT(ink.bottom, base_ink.bottom);
            } else {
                EXPECT_GT(glyph.count, base.count - 6);  // the letter is all there (an i without its dot)
                // Above the small letters' height and above where a capital
                // under an accent begins.
                EXPECT_LT(ink.top, -15);
            }
            EXPECT_GE(ink.left, 0);
            EXPECT_LE(ink.right, glyph.width + 1);
        }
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
