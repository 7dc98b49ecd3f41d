#include "lib/output/output_boxes.h"

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/window/window_draw.h"
#include "platform/bios/bios.h"

namespace zesta {
namespace {

constexpr int box_centred = 4, box_background = 4, box_text_colour = 14;
constexpr int key_prompt_ticks_per_row = 25;

WindowHandle pop_up_box(WindowTable& table, const std::string& text) {
    const WindowHandle handle = window_open(table);
    if (handle == 0) return 0;
    window_add_text_copy(table, handle, text);
    window_pop_up(table, handle, box_centred, box_centred, box_background, box_text_colour, 0);
    return handle;
}

}  // namespace

bool output_ask_retry(WindowTable& table) {
    if (hooks().output_ask_retry) return hooks().output_ask_retry();
    pop_up_box(table,
               "Error writing to device.\\\\Press R to try again (retry.)\\Press A to abort.");
    while (true) {
        pc::KeyCode key = pc::key_from_bios(pc::bios_read_key());
        if (key >= 'A' && key <= 'Z') key = static_cast<pc::KeyCode>(key - 'A' + 'a');
        if (key == 'r') return true;
        if (key == 'a') return false;
    }
}

void output_show_error(WindowTable& table, const std::string& message) {
    if (hooks().output_show_error) {
        hooks().output_show_error(message);
        return;
    }
    const WindowHandle handle = pop_up_box(table, message);
    if (handle == 0) return;
    window_draw_bright_frame(table, handle);
    const TextWindow* box = table.window(handle);
    if (table.screen) key_prompt_wait(*table.screen, 0, key_prompt_ticks_per_row * box->rows);
    window_close_from(table, handle);
}

}  // namespace zesta
