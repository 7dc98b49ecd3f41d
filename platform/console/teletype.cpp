// The graphics-mode teletype: what the programs write to the console while
// the graphics screen is up (the file-trouble exit, the VGA refusal, "code
// not found") is drawn on the framebuffer, traced as `console "text"` and
// kept for the `console` block of the screen dump.
#include "platform/console/teletype.h"

#include <cstdio>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/console/console.h"
#include "platform/fonts/fonts.h"
#include "platform/video/video.h"

namespace pc {
namespace {

constexpr int cell_width = 8;
constexpr int cell_height = 16;
constexpr int columns = fb_width / cell_width;
constexpr int rows = fb_height / cell_height;
constexpr uint8_t teletype_colour = 15;

struct Teletype {
    int column = 0, row = 0;
    std::string text;  // everything written in graphics mode, as written
};

Teletype& teletype() {
    static Teletype state;
    return state;
}

void scroll_screen_up() {
    uint8_t* pixels = framebuffer();
    const size_t cell_row_bytes = static_cast<size_t>(fb_width) * cell_height;
    std::memmove(pixels, pixels + cell_row_bytes,
                 static_cast<size_t>(fb_width) * fb_height - cell_row_bytes);
    std::memset(pixels + static_cast<size_t>(fb_width) * fb_height - cell_row_bytes, 0,
                cell_row_bytes);
    framebuffer_touch(0, fb_height - 1);
}

void next_row() {
    Teletype& t = teletype();
    if (t.row < rows - 1) {
        ++t.row;
    } else {
        scroll_screen_up();
    }
}

// The BIOS writes the whole cell: glyph pixels in the colour, the rest in 0.
void draw_glyph(unsigned char character, int column, int row) {
    const uint8_t* glyph = font_8x16_glyph(character);
    uint8_t* pixels = framebuffer();
    const int y0 = row * cell_height;
    for (int y = 0; y < cell_height; ++y) {
        uint8_t* line = pixels + static_cast<size_t>(y0 + y) * fb_width + column * cell_width;
        for (int x = 0; x < cell_width; ++x) {
            line[x] = (glyph[y] & (0x80 >> x)) != 0 ? teletype_colour : 0;
        }
    }
    framebuffer_touch(y0, y0 + cell_height - 1);
}

void put_character(char character) {
    Teletype& t = teletype();
    switch (character) {
        case '\r':
            t.column = 0;
            return;
        case '\n':
            next_row();
            return;
        case '\b':
            if (t.column > 0) --t.column;
            return;
        case '\a':
            return;
        default:
            break;
    }
    draw_glyph(static_cast<unsigned char>(character), t.column, t.row);
    if (++t.column == columns) {
        t.column = 0;
        next_row();
    }
}

}  // namespace

void teletype_write(const std::string& text) {
    for (char character : text) put_character(character);
    teletype().text += text;
    trace_line("console " + console_quoted(text));
}

void teletype_home() {
    Teletype& t = teletype();
    t.column = 0;
    t.row = 0;
    // What comes after a mode change starts a line of its own in the dump.
    if (!t.text.empty() && t.text.back() != '\n') t.text += '\n';
}

std::string console_quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        switch (character) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
                    quoted += escape;
                } else {
                    quoted += character;
                }
        }
    }
    return quoted + "\"";
}

std::string console_graphics_block() {
    const std::string& text = teletype().text;
    if (text.empty()) return {};
    std::string block = "console\n";
    std::string line;
    auto end_line = [&] {
        block += "  " + console_quoted(line) + "\n";
        line.clear();
    };
    for (char character : text) {
        if (character == '\n') {
            end_line();
        } else if (character != '\r') {
            line += character;
        }
    }
    if (!line.empty()) end_line();
    return block;
}

}  // namespace pc
