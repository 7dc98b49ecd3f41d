// Pictures of the text screen: the 640x400 rendering with the 8x16 font and
// the 16 text colours, and the plain-ASCII character that the dump and the
// terminal show for each cell.
#include <cstring>

#include "platform/console/console.h"
#include "platform/fonts/fonts.h"

namespace pc {
namespace {

constexpr int cell_width = 8;
constexpr int cell_height = 16;
constexpr int picture_width = console_columns * cell_width;

// The standard text colours of the colour adapter, 0xAARRGGBB.
constexpr uint32_t text_colours[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// The text cursor of the normal shape: two scan lines near the cell's foot.
constexpr int cursor_first_line = 13;
constexpr int cursor_last_line = 14;

void draw_cell(uint32_t* out, int column, int row, const ConsoleCell& cell) {
    const uint8_t* glyph = font_8x16_glyph(cell.character);
    const uint32_t foreground = text_colours[cell.attribute & 0x0F];
    // All 16 background colours: the adapter is taken to run with blinking off.
    const uint32_t background = text_colours[cell.attribute >> 4];
    for (int y = 0; y < cell_height; ++y) {
        uint32_t* line = out + (row * cell_height + y) * picture_width + column * cell_width;
        for (int x = 0; x < cell_width; ++x) {
            line[x] = (glyph[y] & (0x80 >> x)) != 0 ? foreground : background;
        }
    }
}

void draw_cursor(uint32_t* out) {
    const int column = console_cursor_column();
    const int row = console_cursor_row();
    const ConsoleCell& cell = console_cells()[row * console_columns + column];
    const uint32_t colour = text_colours[cell.attribute & 0x0F];
    for (int y = cursor_first_line; y <= cursor_last_line; ++y) {
        uint32_t* line = out + (row * cell_height + y) * picture_width + column * cell_width;
        for (int x = 0; x < cell_width; ++x) line[x] = colour;
    }
}

// Readable stand-ins for the PC characters 0x80..0xFF: the accented letters
// as their letters, line drawing as - | +, shading and blocks as #.
constexpr char upper_half[129] =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 0x80..0x9F
    "aiounNao?--24!<>###|++++++|+++++"   // 0xA0..0xBF
    "++++-++++++++-+++++++++++++#####"   // 0xC0..0xDF
    "aBGpSsmtFTOd8fen=+><||/=o..Vn2# ";  // 0xE0..0xFF

// 0x00..0x1F: the PC shows symbols there (faces, suits, arrows).
constexpr char lower_control[33] =
    " @@*****#oo?"
    "?!!*><|!PS-|^v><L-^v";

}  // namespace

char console_readable_char(uint8_t character) {
    if (character >= 0x20 && character <= 0x7E) return static_cast<char>(character);
    if (character < 0x20) return lower_control[character];
    if (character == 0x7F) return '^';
    return upper_half[character - 0x80];
}

void console_render_rgba(uint32_t* out) {
    const ConsoleCell* cells = console_cells();
    for (int row = 0; row < console_rows; ++row) {
        for (int column = 0; column < console_columns; ++column) {
            draw_cell(out, column, row, cells[row * console_columns + column]);
        }
    }
    if (console_cursor_shape() == CursorShape::normal) draw_cursor(out);
}

}  // namespace pc
