#pragma once
// Text windows: every box on the graphics screen (messages, help, key
// labels, notepads, list boxes, edit boxes, titles) is a TextWindow held in
// the one WindowTable. The table divides the screen into character cells,
// scales the small stroked font so that a letter fills about one cell, and
// keeps its windows as a stack: a window is named by its 1-based position
// (its handle), and closing a window closes every window opened after it.
//
// A window's lines point into the text handed to it: adding text writes a
// NUL over each backslash (a backslash ends a display line) and wrapping
// writes NULs over the blanks where it breaks, so the text must be writable
// and live as long as the window (or be handed over with window_own_text).
//
// Placing and drawing (window_show, window_pop_up and the frame, hatch and
// pattern operations) live in window_draw.h.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/picture/image_ptr.h"
#include "platform/bios/bios.h"

namespace zesta {

struct ScreenContext;

using WindowHandle = int16_t;

constexpr int max_table_columns = 82;
constexpr int max_table_rows = 28;
// The handle count is an 8-bit counter and the grid holds signed bytes.
constexpr int max_windows = 127;

struct TextLine {
    char* text = nullptr;
    // A word longer than the wrapping width is cut without a NUL: the line
    // then ends after `limit` characters. -1: the line ends at its NUL.
    int16_t limit = -1;
    std::string_view view() const;
};

enum class WindowFrame { none, raised, bright };

struct TextWindow {
    int16_t cursor = 0;  // edit position in the edit buffer
    std::vector<TextLine> lines;
    int16_t left = 0, top = 0, right = 0, bottom = 0;  // cells when shown
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;            // pixels; x2 = y2 = 0: not shown
    int16_t background = 0, text_colour = 0;           // as drawn (after the 0/9 swap)
    int16_t justification = 0;
    int16_t placement = 0;  // horizontal code it was last shown with (writer's numbering)
    int16_t rows = 0;
    int16_t width = 0;
    pc::KeyCode edit_key = 0;  // non-zero: an edit box that handles this key first
    int16_t indent = 0;
    int16_t picture_width = 0;
    int16_t last_shown_entry = 0, first_shown_entry = 0;
    std::string title;
    bool has_title = false;
    // The text as it was added, a backslash between lines: what read aloud
    // says (the lines themselves are cut where wrapping broke them).
    std::string source_text;
    std::vector<char> help_text;  // a string list (ends with a string starting with LF)
    ImagePtr upper_saved, lower_saved;

    // Storage the window owns: texts handed over, the edit buffer it made.
    std::vector<std::unique_ptr<char[]>> owned_texts;
    std::size_t edit_buffer_size = 0;  // bytes of the edit buffer (first line's text)

    // What the screen dump tells about the window.
    int16_t caller_background = 0, caller_text_colour = 0;  // before the swap
    WindowFrame frame = WindowFrame::none;
    bool has_marked = false;
    std::string marked_text;
    int16_t marked_colour = 0;
    // The last redraw had no marker: its lines took this colour (a key
    // label lit or dimmed).
    bool redrawn = false;
    int16_t redrawn_colour = 0;
    std::vector<std::string> pictures;
    // Lines a list widget adds to the dump ("shown F-L mark N" and its rows).
    std::vector<std::string> dump_extra;

    // While the editor runs in the box: the rectangle it is drawn in.
    bool editing = false;
    std::array<int16_t, 4> editing_rect{};

    // Shown with window_show_floating: over the screen, not in it.
    bool floating = false;

    bool on_screen() const { return x2 != 0 || y2 != 0; }
    bool is_edit_box() const { return edit_key != 0; }
    char* edit_buffer() const { return lines.empty() ? nullptr : lines.front().text; }
};

struct WindowTable {
    int16_t columns = 0, rows = 0;
    int16_t screen_width = 0, screen_height = 0;
    int16_t font_mult_x = 1, font_mult_y = 1, font_div_x = 1, font_div_y = 1;
    int16_t letter_spacing = 1;
    // [column][row]: the handle that covers each cell; 0 = free.
    std::array<std::array<int8_t, max_table_rows>, max_table_columns> grid{};
    ScreenContext* screen = nullptr;
    std::vector<std::unique_ptr<TextWindow>> windows;  // in order of opening
    TextWindow* selected = nullptr;
    float cell_width = 0, cell_height = 0;
    // writer's two pop-ups that get no bright frame (its pre-writing list box
    // and scroll bar); 0 = none.
    std::array<WindowHandle, 2> frameless{};

    int window_count() const { return static_cast<int>(windows.size()); }
    TextWindow* window(WindowHandle handle) const;
    int cell_owner(int column, int row) const;
};

// Builds the table (at most 82 x 28; more ends the program with status 1),
// calibrates the font, seeds the random numbers from the time of day.
void window_table_create(WindowTable& table, ScreenContext& screen, int columns, int rows);
// Closes every window (the screen is cleared when the last one goes).
void window_table_destroy(WindowTable& table);

// A new empty window; its handle, or 0 when 127 windows are open already.
WindowHandle window_open(WindowTable& table);
TextWindow* window_select(WindowTable& table, WindowHandle handle);

void window_add_text(WindowTable& table, WindowHandle handle, char* text);
// Adds a copy of the text that the window owns.
void window_add_text_copy(WindowTable& table, WindowHandle handle, std::string_view text);
void window_add_text_list(WindowTable& table, WindowHandle handle, char* list);
void window_add_text_filled(WindowTable& table, WindowHandle handle, char* buffer,
                            std::size_t buffer_size);
void window_set_title(WindowTable& table, WindowHandle handle, std::string_view title);
int window_wrap(TextWindow& window, int width);
void window_set_indent(WindowTable& table, WindowHandle handle, int cells);
void window_set_rows(WindowTable& table, WindowHandle handle, int rows);
// Hands a text (normally the one added first) to the window, which frees it.
void window_own_text(WindowTable& table, WindowHandle handle, std::unique_ptr<char[]> text);
// Turns the window into an edit box over buffer (of buffer_size bytes), or
// over a buffer of rows x columns bytes of its own when buffer is null.
// help is a string list (or null).
void window_make_edit_box(WindowTable& table, WindowHandle handle, int edit_rows, char* buffer,
                          std::size_t buffer_size, const char* help, pc::KeyCode first_key);
void window_close_from(WindowTable& table, WindowHandle handle);
void window_erase(WindowTable& table, WindowHandle handle);
// Draws text at the current position, letter-spaced, stopping short of the
// selected window's right edge.
void window_draw_text(WindowTable& table, std::string_view text);

// The table the Window objects and the screen dump use.
WindowTable* current_window_table();
void set_current_window_table(WindowTable* table);

// Length of a string list's bytes up to and including its closing LF string's LF
// (the whole list when it is not closed within limit).
std::size_t string_list_length(const char* list, std::size_t limit = 65536);
// A string list of one string: the text, its NUL and the closing LF.
std::string string_list_of(std::string_view text);

}  // namespace zesta
