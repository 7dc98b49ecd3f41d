// The 80x25 text screen: cells of character and attribute, a conio-style
// window with its cursor, and the text-mode screen dump. Output while the
// graphics mode is on goes to the teletype (teletype.cpp) instead.
#include "platform/console/console.h"

#include <algorithm>
#include <array>

#include "platform/console/teletype.h"
#include "platform/video/video.h"

namespace pc {
namespace {

constexpr uint8_t white_on_black = 0x07;
constexpr uint8_t blank = ' ';

struct Window {
    int left = 0, top = 0, right = console_columns - 1, bottom = console_rows - 1;  // 0-based
};

// Places are kept absolute and 0-based; console_goto and the console_where functions convert from
// and to 1-based places inside the window.
struct TextScreen {
    std::array<ConsoleCell, console_rows * console_columns> cells;
    Window window;
    int column = 0, row = 0;  // the cursor, absolute and 0-based
    uint8_t attribute = white_on_black;
    CursorShape cursor = CursorShape::normal;
    bool dirty = true;

    TextScreen() { cells.fill(ConsoleCell{blank, white_on_black}); }
};

TextScreen& screen() {
    static TextScreen text_screen;
    return text_screen;
}

// Sets the flag that console_take_dirty hands out. The framebuffer is touched only in text mode,
// so a change made in graphics mode leaves it alone.
void mark_changed() {
    screen().dirty = true;
    if (video_mode() == VideoMode::text) framebuffer_touch_all();
}

// Cells lie row by row: column 5 of row 2 is index 2 * 80 + 5 = 165. There is no range check, so
// callers must stay on the screen.
ConsoleCell& cell_at(int column, int row) {
    return screen().cells[static_cast<size_t>(row * console_columns + column)];
}

void fill_row(int row, int left, int right, uint8_t attribute) {
    for (int column = left; column <= right; ++column) cell_at(column, row) = {blank, attribute};
}

// Moves the window's rows up one; its bottom row becomes blank in the
// current attribute.
void scroll_window_up() {
    TextScreen& s = screen();
    // Goes from top to bottom so that each row is copied before it is overwritten; cells outside
    // the window stay put.
    for (int row = s.window.top; row < s.window.bottom; ++row) {
        for (int column = s.window.left; column <= s.window.right; ++column) {
            cell_at(column, row) = cell_at(column, row + 1);
        }
    }
    fill_row(s.window.bottom, s.window.left, s.window.right, s.attribute);
}

// Keeps the column: going back to the left edge is left to '\r' or to the wrap in put_character.
void next_row() {
    TextScreen& s = screen();
    if (s.row < s.window.bottom) {
        ++s.row;
    } else {
        scroll_window_up();
    }
}

// Does not mark the screen changed; console_write does that once for the whole text. The cursor
// must already be inside the window.
void put_character(char character) {
    TextScreen& s = screen();
    switch (character) {
        case '\r':
            s.column = s.window.left;
            return;
        case '\n':
            next_row();
            return;
        case '\b':
            // Backspace only moves the cursor: the character stays in its cell, and the left edge
            // stops it.
            if (s.column > s.window.left) --s.column;
            return;
        case '\a':  // the bell sounds on the PC; here it is left silent
            return;
        default:
            break;
    }
    cell_at(s.column, s.row) = {static_cast<uint8_t>(character), s.attribute};
    if (s.column < s.window.right) {
        ++s.column;
    } else {
        // The wrap comes at once, not with the next character, so writing the window's bottom
        // right cell scrolls the window.
        s.column = s.window.left;
        next_row();
    }
}

// Keeps the cursor inside the window after the window changed.
void clamp_cursor() {
    TextScreen& s = screen();
    s.column = std::clamp(s.column, s.window.left, s.window.right);
    s.row = std::clamp(s.row, s.window.top, s.window.bottom);
}

constexpr char hex_digits[] = "0123456789ABCDEF";

}  // namespace

void console_text_mode() {
    // The mode is set first so that mark_changed, at the end, finds text mode and touches the
    // framebuffer.
    video_set_mode(VideoMode::text);
    TextScreen& s = screen();
    s.window = Window{};
    s.attribute = white_on_black;
    s.cursor = CursorShape::normal;
    s.cells.fill(ConsoleCell{blank, white_on_black});
    s.column = 0;
    s.row = 0;
    teletype_home();
    mark_changed();
}

void console_window(int left, int top, int right, int bottom) {
    // As conio's window(): an impossible window is ignored.
    if (left < 1 || top < 1 || right > console_columns || bottom > console_rows || left > right ||
        top > bottom) {
        return;
    }
    TextScreen& s = screen();
    // Columns 11 to 30 and rows 5 to 10 are kept as 10 to 29 and 4 to 9. The cells keep their
    // contents.
    s.window = Window{left - 1, top - 1, right - 1, bottom - 1};
    s.column = s.window.left;
    s.row = s.window.top;
    mark_changed();
}

void console_text_colour(int colour) {
    TextScreen& s = screen();
    s.attribute = static_cast<uint8_t>((s.attribute & 0xF0) | (colour & 0x0F));
}

void console_text_background(int colour) {
    TextScreen& s = screen();
    // Attribute 0x07 with background 1 becomes 0x17. Cells already written keep their colours.
    s.attribute = static_cast<uint8_t>((s.attribute & 0x0F) | ((colour & 0x0F) << 4));
}

void console_text_attribute(uint8_t attribute) { screen().attribute = attribute; }

uint8_t console_attribute() { return screen().attribute; }

// Blanks the window only, in the current attribute, so a background set beforehand fills it.
void console_clear() {
    TextScreen& s = screen();
    for (int row = s.window.top; row <= s.window.bottom; ++row) {
        fill_row(row, s.window.left, s.window.right, s.attribute);
    }
    s.column = s.window.left;
    s.row = s.window.top;
    mark_changed();
}

void console_goto(int x, int y) {
    TextScreen& s = screen();
    // As conio's gotoxy(): a place outside the window is ignored.
    if (x < 1 || y < 1 || x > s.window.right - s.window.left + 1 ||
        y > s.window.bottom - s.window.top + 1) {
        return;
    }
    // With a window from column 10 to 29, x = 1 gives column 10 and x = 20, the last one accepted,
    // gives 29.
    s.column = s.window.left + x - 1;
    s.row = s.window.top + y - 1;
    mark_changed();
}

// These are relative to the window, so the values can go straight back to console_goto.
int console_where_x() { return screen().column - screen().window.left + 1; }
int console_where_y() { return screen().row - screen().window.top + 1; }

void console_write(const std::string& text) {
    if (text.empty()) return;
    // In graphics mode this returns before the cells, the cursor and the dirty flag are touched
    // here.
    if (video_mode() == VideoMode::graphics) {
        teletype_write(text);
        return;
    }
    clamp_cursor();
    for (char character : text) put_character(character);
    mark_changed();
}

void console_print(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char character : text) {
        // On the text screen '\n' only moves down a row, so '\r' is added to start at the left
        // edge. Text that already has "\r\n" gains a second '\r', which changes nothing.
        if (character == '\n') out += '\r';
        out += character;
    }
    console_write(out);
}

void console_set_cursor(CursorShape shape) {
    screen().cursor = shape;
    mark_changed();
}

// Points into the one static screen, so it stays valid while later output changes the cells behind
// it.
const ConsoleCell* console_cells() { return screen().cells.data(); }
int console_cursor_column() { return screen().column; }
int console_cursor_row() { return screen().row; }
CursorShape console_cursor_shape() { return screen().cursor; }

// Reading clears the flag, so a change is reported to one caller only. The flag starts set, so the
// first call gives true.
bool console_take_dirty() {
    const bool was_dirty = screen().dirty;
    screen().dirty = false;
    return was_dirty;
}

// Gives two lines for each row: the characters without trailing spaces, then two hex digits of
// attribute for every cell, untrimmed.
std::string console_text_dump() {
    std::string dump;
    dump.reserve(console_rows * (console_columns * 3 + 2));
    for (int row = 0; row < console_rows; ++row) {
        std::string characters;
        for (int column = 0; column < console_columns; ++column) {
            characters += console_readable_char(cell_at(column, row).character);
        }
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
        // is erased.
        characters.erase(characters.find_last_not_of(' ') + 1);
        dump += characters;
        dump += '\n';
        for (int column = 0; column < console_columns; ++column) {
            const uint8_t attribute = cell_at(column, row).attribute;
            dump += hex_digits[attribute >> 4];
            dump += hex_digits[attribute & 0x0F];
        }
        dump += '\n';
    }
    return dump;
}

}  // namespace pc
