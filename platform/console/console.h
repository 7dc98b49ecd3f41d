#pragma once
// The 80x25 colour text mode, in the style of the classic conio services:
// a text window by rows and columns (1-based, inclusive), the 16 text
// colours, clear, cursor position and shape, and string output.
//
// In graphics mode, console_write draws as the BIOS teletype would (8x16
// cells, colour 15, from the top left, scrolling), writes `console "text"` to
// the trace and keeps the text for the `console` block of the screen dump.
// Keys are read through platform/bios (bios_read_key): one read takes a key
// whole, so "a key that sends two codes" needs nothing more.
#include <cstdint>
#include <string>

namespace pc {

constexpr int console_columns = 80;
constexpr int console_rows = 25;

// Switches to the 80x25 colour text mode: whole screen as window, white on
// black, cleared, cursor normal.
void console_text_mode();

void console_window(int left, int top, int right, int bottom);
void console_text_colour(int colour);      // foreground 0..15
void console_text_background(int colour);  // background 0..7 (0..15 accepted)
void console_text_attribute(uint8_t attribute);
uint8_t console_attribute();
// Clears the window in the current attribute; the cursor goes to its top left.
void console_clear();
// Position relative to the window, 1-based.
void console_goto(int x, int y);
int console_where_x();
int console_where_y();
// Writes text at the cursor in the current attribute: "\r" returns to the
// window's left edge, "\n" moves one row down (the next row, same column),
// the window scrolls up at its bottom; long lines wrap at its right edge.
void console_write(const std::string& text);
// As the C library's standard output writes on DOS in text mode: each "\n"
// goes out as "\r\n", then as console_write.
void console_print(const std::string& text);

enum class CursorShape { hidden, normal };
void console_set_cursor(CursorShape shape);

// For backends and the screen dump.
struct ConsoleCell {
    uint8_t character;
    uint8_t attribute;  // background << 4 | foreground
};
const ConsoleCell* console_cells();  // console_rows x console_columns, row-major
int console_cursor_column();         // 0-based, absolute
int console_cursor_row();
CursorShape console_cursor_shape();
// Whether the text screen or its cursor changed since the last call; clears
// the mark. (In text mode every change also marks the framebuffer changed.)
bool console_take_dirty();
// The character shown for a cell in the dump and on a terminal: 0x20..0x7E as
// themselves, line and block drawing as '-', '|', '+', '#', the PC's accented
// letters as their plain letters, other codes as a similar ASCII mark.
char console_readable_char(uint8_t character);

// The text-mode dump: 25 rows of characters (console_readable_char) with
// trailing blanks removed, each followed by its 80 attributes as two
// upper-case hex digits each; every line ends in "\n".
std::string console_text_dump();
// Text written while graphics mode was on, as the dump's `console` block
// (empty when there was none): the line "console", then each line of the
// text indented by two blanks and quoted as console_quoted does.
std::string console_graphics_block();
// `"text"` with '"' and '\\' escaped by a backslash, CR, LF and tab as \r \n
// \t, other control codes as \xNN: the form of the trace and the dump.
std::string console_quoted(const std::string& text);
// Renders the text screen with the 8x16 font: 640x400 0xAARRGGBB pixels.
void console_render_rgba(uint32_t* out);

}  // namespace pc
