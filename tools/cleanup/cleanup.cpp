#include "tools/cleanup/cleanup.h"

#include <string>
#include <vector>

#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "tools/cleanup/candidates.h"
#include "tools/common/text_screen.h"

namespace zesta {
namespace {

constexpr uint8_t black_on_light_grey = 0x70;
constexpr int list_top = 3;

void show_banner(const char* text) {
    pc::console_window(1, 1, pc::console_columns, 2);
    pc::console_text_background(text_red);
    pc::console_clear();
    pc::console_write(text);
}

void open_list_window() { pc::console_window(1, list_top, pc::console_columns, pc::console_rows); }

void show_list(const std::vector<std::string>& names) {
    open_list_window();
    ListPosition pos;
    for (const auto& name : names) {
        pc::console_goto(pos.column, pos.row);
        pc::console_write(name);
        pos = list_advance(pos);
    }
    if (list_is_empty(pos)) {
        pc::console_goto(1, 1);
        pc::console_write("No files found to process.");
    }
}

// Each name is written again in the new colours, padded to its 9 columns,
// as its file goes. A file that cannot be deleted simply stays.
void delete_listed(const std::vector<std::string>& names) {
    pc::console_text_attribute(black_on_light_grey);
    ListPosition pos;
    for (const auto& name : names) {
        pc::console_goto(pos.column, pos.row);
        pc::console_write(name + std::string(list_column_step - name.size(), ' '));
        pc::dos_delete(name);
        pos = list_advance(pos);
    }
}

// Esc aborts; so do Ctrl-C and Ctrl-Break, which anyone wanting out of a
// text tool presses, and which must never be the key that deletes the
// students' work.
bool is_abort(pc::KeyCode key) {
    return key == pc::key_escape || key == pc::key_ctrl_c || key == pc::key_ctrl_break;
}

}  // namespace

int cleanup_run() {
    text_screen_begin();
    show_banner(
        "             This utility will delete the following student files:\r\n"
        "                     Press ESC to abort SPACE to continue.");
    pc::console_text_background(text_blue);

    show_list(candidates_find());
    if (is_abort(pc::key_from_bios(pc::bios_read_key()))) return 0;

    open_list_window();
    delete_listed(candidates_find());

    pc::console_text_colour(text_white);
    pc::console_text_background(text_blue);
    show_banner(
        "                                   All Done.\r\n"
        "                              Press SPACE to exit.");
    pc::bios_read_key();
    return 0;
}

}  // namespace zesta
