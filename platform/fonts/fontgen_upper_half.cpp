// The upper half of the stroked fonts. An accented letter is its base letter
// with the accent above it (below it for the cedilla), inside the capital
// height, so that it stays within the text row as the plain letters do:
// over a small letter the accent takes the room up to the capital line;
// under an accent a capital is drawn lower (squeezed towards the baseline)
// to leave that room. Its width is the base letter's, so a line measures and
// wraps as it would with the plain letters. The sharp s is drawn in strokes
// of its own. The other characters (symbols,
// Greek letters, box drawing) are their 8x16 bitmap glyphs as strokes: each
// run of dots across or down a line, each lone dot a point.
#include "platform/fonts/fontgen_upper_half.h"

#include <algorithm>
#include <cmath>

namespace fontgen {
namespace {

constexpr int cap_height = 21;
constexpr int x_height = 14;
constexpr int descent = 7;

enum class Accent { acute, grave, circumflex, diaeresis, ring, tilde, cedilla };

struct Composed {
    unsigned char byte;
    char base;  // 'i' is drawn without its dot
    Accent accent;
};

constexpr Composed composed[] = {
    {0x80, 'C', Accent::cedilla},    {0x81, 'u', Accent::diaeresis}, {0x82, 'e', Accent::acute},
    {0x83, 'a', Accent::circumflex}, {0x84, 'a', Accent::diaeresis}, {0x85, 'a', Accent::grave},
    {0x86, 'a', Accent::ring},       {0x87, 'c', Accent::cedilla},   {0x88, 'e', Accent::circumflex},
    {0x89, 'e', Accent::diaeresis},  {0x8A, 'e', Accent::grave},     {0x8B, 'i', Accent::diaeresis},
    {0x8C, 'i', Accent::circumflex}, {0x8D, 'i', Accent::grave},     {0x8E, 'A', Accent::diaeresis},
    {0x8F, 'A', Accent::ring},       {0x90, 'E', Accent::acute},     {0x93, 'o', Accent::circumflex},
    {0x94, 'o', Accent::diaeresis},  {0x95, 'o', Accent::grave},     {0x96, 'u', Accent::circumflex},
    {0x97, 'u', Accent::grave},      {0x98, 'y', Accent::diaeresis}, {0x99, 'O', Accent::diaeresis},
    {0x9A, 'U', Accent::diaeresis},  {0xA0, 'a', Accent::acute},     {0xA1, 'i', Accent::acute},
    {0xA2, 'o', Accent::acute},      {0xA3, 'u', Accent::acute},     {0xA4, 'n', Accent::tilde},
    {0xA5, 'N', Accent::tilde},
};

using Stroke = std::vector<int>;  // x, y pairs of one pen-down run

void add_stroke(StrokeGlyph& glyph, const Stroke& stroke) {
    glyph.points.push_back(pen_up);
    glyph.points.push_back(0);
    glyph.points.insert(glyph.points.end(), stroke.begin(), stroke.end());
}

// The base letter's strokes; a small i loses its dot (the strokes wholly
// above the small letters) and a capital is squeezed down to `top`.
StrokeGlyph base_letter(const StrokeGlyph& letter, char base, int top) {
    StrokeGlyph out;
    out.width = letter.width;
    Stroke stroke;
    auto flush = [&] {
        bool dot = base == 'i';
        for (size_t i = 1; i < stroke.size(); i += 2) dot = dot && stroke[i] < -x_height;
        if (!stroke.empty() && !dot) add_stroke(out, stroke);
        stroke.clear();
    };
    const double squeeze = double(-top) / cap_height;
    for (size_t i = 0; i + 1 < letter.points.size(); i += 2) {
        if (letter.points[i] == pen_up) {
            flush();
            continue;
        }
        const int y = letter.points[i + 1];
        stroke.push_back(letter.points[i]);
        stroke.push_back(y < 0 && base >= 'A' && base <= 'Z' ? int(std::lround(y * squeeze)) : y);
    }
    flush();
    return out;
}

// The middle of the letter's ink across.
int ink_centre(const StrokeGlyph& letter) {
    int low = 1000, high = -1000;
    for (size_t i = 0; i + 1 < letter.points.size(); i += 2) {
        if (letter.points[i] == pen_up) continue;
        low = std::min(low, letter.points[i]);
        high = std::max(high, letter.points[i]);
    }
    return low <= high ? (low + high + 1) / 2 : letter.width / 2;
}

Stroke dot(int x, int y) { return {x - 1, y, x, y - 1, x + 1, y, x, y + 1, x - 1, y}; }

// The accent's strokes about centre x, in the band from `top` down to
// `bottom` above the letter (the cedilla hangs under the baseline).
std::vector<Stroke> accent_strokes(Accent accent, int x, int top, int bottom) {
    const int middle = (top + bottom) / 2;
    switch (accent) {
        case Accent::acute:
            return {{x - 1, bottom, x + 3, top}};
        case Accent::grave:
            return {{x + 1, bottom, x - 3, top}};
        case Accent::circumflex:
            return {{x - 4, bottom, x, top, x + 4, bottom}};
        case Accent::diaeresis:
            return {dot(x - 3, middle), dot(x + 3, middle)};
        case Accent::ring:
            return {{x - 1, top, x + 1, top, x + 2, top + 1, x + 2, bottom - 1, x + 1, bottom,
                     x - 1, bottom, x - 2, bottom - 1, x - 2, top + 1, x - 1, top}};
        case Accent::tilde:
            return {{x - 4, middle + 1, x - 3, middle - 1, x - 1, middle - 1, x + 1, middle + 1,
                     x + 3, middle + 1, x + 4, middle - 1}};
        case Accent::cedilla:
            return {{x, 0, x, 2, x + 2, 3, x + 2, 5, x - 2, descent - 1}};
    }
    return {};
}

StrokeGlyph compose(const StrokeGlyph& letter, const Composed& c, bool heavy) {
    const bool capital = c.base >= 'A' && c.base <= 'Z';
    const bool above = c.accent != Accent::cedilla;
    // Over a capital the accent takes the top 5 units and the letter the
    // rest; over a small letter the band from 2 units above it to the top.
    const int letter_top = capital && above ? -(cap_height - 6) : -cap_height;
    const int band_top = -cap_height;
    const int band_bottom = capital ? letter_top - 1 : -x_height - 3;
    StrokeGlyph glyph = base_letter(letter, c.base, letter_top);
    const int centre = ink_centre(letter);
    for (const Stroke& stroke : accent_strokes(c.accent, centre, band_top, band_bottom)) {
        add_stroke(glyph, stroke);
        if (!heavy) continue;
        Stroke thicker = stroke;  // the triplex doubles its strokes
        for (size_t i = 0; i < thicker.size(); i += 2) thicker[i] += 1;
        add_stroke(glyph, thicker);
    }
    return glyph;
}

// A bitmap glyph as strokes: the 16 rows span the capital height and the
// descent, the 8 columns two units each, with a unit of bearing either side.
StrokeGlyph from_bitmap(const unsigned char* rows) {
    constexpr int columns = 8, row_count = 16;
    auto lit = [&](int column, int row) {
        return column >= 0 && column < columns && row >= 0 && row < row_count &&
               (rows[row] & (0x80 >> column)) != 0;
    };
    auto x_of = [](int column) { return 1 + 2 * column; };
    auto y_of = [](int row) {
        return int(std::lround(-cap_height + (row + 0.5) * (cap_height + descent) / 16.0));
    };
    StrokeGlyph glyph;
    glyph.width = 2 * columns + 2;
    std::vector<bool> covered(columns * row_count, false);
    for (int row = 0; row < row_count; ++row) {
        for (int column = 0; column < columns;) {
            int end = column;
            while (lit(end, row)) ++end;
            if (end - column >= 2) {
                add_stroke(glyph, {x_of(column), y_of(row), x_of(end - 1), y_of(row)});
                for (int c = column; c < end; ++c) covered[row * columns + c] = true;
            }
            column = end > column ? end : column + 1;
        }
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < row_count;) {
            int end = row;
            while (lit(column, end)) ++end;
            if (end - row >= 2) {
                add_stroke(glyph, {x_of(column), y_of(row), x_of(column), y_of(end - 1)});
                for (int r = row; r < end; ++r) covered[r * columns + column] = true;
            }
            row = end > row ? end : row + 1;
        }
    }
    for (int row = 0; row < row_count; ++row)
        for (int column = 0; column < columns; ++column)
            if (lit(column, row) && !covered[row * columns + column])
                add_stroke(glyph, {x_of(column), y_of(row), x_of(column), y_of(row)});
    return glyph;
}

// The sharp s as strokes of the font's own kind (its 8x16 glyph would show
// as blocks at the title's size): a stem, an arch over the top and a bowl
// below it, in the room and width of a "b".
StrokeGlyph sharp_s(const StrokeGlyph& b, bool heavy) {
    StrokeGlyph glyph;
    glyph.width = b.width;
    const int left = ink_centre(b) - 5;
    const Stroke stroke = {left,      0,   left,      -16, left + 1,  -19, left + 3,  -21,
                           left + 6,  -21, left + 8,  -19, left + 8,  -16, left + 6,  -13,
                           left + 3,  -12, left + 7,  -10, left + 10, -7,  left + 10, -4,
                           left + 8,  -1,  left + 6,  0,   left + 3,  0};
    add_stroke(glyph, stroke);
    if (heavy) {
        Stroke thicker = stroke;
        for (size_t i = 0; i < thicker.size(); i += 2) thicker[i] += 1;
        add_stroke(glyph, thicker);
    }
    return glyph;
}

}  // namespace

void add_upper_half(std::vector<StrokeGlyph>& glyphs, bool heavy,
                    const std::vector<unsigned char>& glyphs16) {
    glyphs.resize(256);
    for (int c = 127; c < 256; ++c) glyphs[c] = from_bitmap(&glyphs16[c * 16]);  // 127: the house
    for (const Composed& c : composed)
        glyphs[c.byte] = compose(glyphs[static_cast<unsigned char>(c.base)], c, heavy);
    glyphs[0xE1] = sharp_s(glyphs['b'], heavy);
    // The no-break space is a blank as wide as the blank.
    glyphs[0xFF] = StrokeGlyph{glyphs[' '].width, {}};
}

}  // namespace fontgen
