/*
 * Draws messages over whatever the text screen holds and, once text_boxes_install has run, answers
 * the library's hooks with them. A message goes through box_lines, which splits and wraps it, to
 * text_box_show, which sizes, centres and fills the box. The callers differ in colour and in how
 * they wait for a key; the clearance notice is a plain row instead. Nothing underneath is saved,
 * so the next full drawing removes a box.
 */
#include "tools/classview/text_boxes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lib/hooks.h"
#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "tools/common/text_rows.h"

namespace zesta {
namespace {

constexpr uint8_t yellow_on_red = 0x4E, red_on_yellow = 0x64;
// The clearance wait's colours: light blue on blue, on the row above the keys.
constexpr uint8_t light_blue_on_blue = 0x19;
constexpr int notice_row = pc::console_rows - 1;
// A box keeps a blank column and its edge on each side within the screen.
constexpr std::size_t box_text_width = pc::console_columns - 6;
constexpr uint32_t finished_ticks = 100;

std::vector<std::string> box_lines(std::string_view message) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = message.find('\\', start);
        // For the last line end is npos, and substr cuts the oversized length at the end of the
        // message. Two backslashes in a row give an empty line, which break_at_blanks keeps as one
        // blank row.
        const std::string_view line = message.substr(start, end - start);
        for (std::string& piece : break_at_blanks(line, box_text_width)) lines.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

pc::KeyCode read_small_letter() {
    pc::KeyCode key = pc::key_from_bios(pc::bios_read_key());
    if (key >= 'A' && key <= 'Z') key = static_cast<pc::KeyCode>(key - 'A' + 'a');
    return key;
}

bool ask_retry() {
    text_box_show("Error writing to device.\\\\Press R to try again (retry.)\\Press A to abort.",
                  yellow_on_red);
    while (true) {
        const pc::KeyCode key = read_small_letter();
        if (key == 'r') return true;
        // A closed window can give no answer: the output stops.
        if (key == 'a' || pc::backend_take_close_request()) return false;
    }
}

void clearance_notice(bool waiting) {
    if (!waiting) return;  // the list is drawn over it
    pc::console_window(1, notice_row, pc::console_columns, notice_row);
    pc::console_text_attribute(light_blue_on_blue);
    pc::console_clear();
    pc::console_write(" Waiting for network clearance.  Press ESC to quit the program.");
}

}  // namespace

void text_box_show(std::string_view message, uint8_t attribute) {
    const std::vector<std::string> lines = box_lines(message);
    std::size_t width = 0;
    for (const std::string& line : lines) width = std::max(width, line.size());
    // Two columns on each side of the widest line. "Operation has finished." has 23 characters, so
    // on 80 columns the box is 27 wide and stands in columns 27 to 53.
    const int box_width = static_cast<int>(width) + 4;
    // A message too long for the screen loses its last lines: the loop below writes only
    // box_height - 2 of them.
    const int box_height = std::min(static_cast<int>(lines.size()) + 2, pc::console_rows);
    const int left = (pc::console_columns - box_width) / 2 + 1;
    const int top = (pc::console_rows - box_height) / 2 + 1;

    pc::console_window(left, top, left + box_width - 1, top + box_height - 1);
    pc::console_text_attribute(attribute);
    pc::console_clear();
    for (int i = 0; i + 2 < box_height; ++i) {
        pc::console_goto(3, i + 2);
        pc::console_write(lines[static_cast<std::size_t>(i)]);
    }
    // Positions count from the window's corner, so the whole screen is made the window again for
    // the next drawing.
    pc::console_window(1, 1, pc::console_columns, pc::console_rows);
}

void text_box_error(const std::string& message) {
    text_box_show(message, yellow_on_red);
    pc::bios_read_key();
}

void text_box_notice(std::string_view message) { text_box_show(message, yellow_on_red); }

void text_box_finished(std::string_view message) {
    text_box_show(message, red_on_yellow);
    // The key that ends the wait is read here, or the list would take it as a command.
    if (pc::bios_wait_ticks(finished_ticks, pc::WakeOnKey::yes)) pc::bios_read_key();
}

void text_boxes_install() {
    hooks().output_ask_retry = ask_retry;
    hooks().output_show_error = text_box_error;
    hooks().clearance_notice = clearance_notice;
}

}  // namespace zesta
