#include "lib/record/clearance.h"

#include "lib/hooks.h"
#include "lib/window/window.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/process/process.h"

namespace zesta {
namespace {

int try_open(const std::string& path, bool read_only) {
    return read_only ? pc::dos_open(path, pc::Access::read, pc::Share::deny_none)
                     : pc::dos_open(path, pc::Access::read_write, pc::Share::deny_all);
}

// The message over the whole free run of the lowest free row.
WindowHandle show_waiting_window() {
    if (hooks().clearance_notice) {
        hooks().clearance_notice(true);
        return 0;
    }
    WindowTable* table = current_window_table();
    if (!table) return 0;
    const WindowHandle handle = window_open(*table);
    if (handle == 0) return 0;
    window_add_text_copy(*table, handle, "Waiting for network clearance.");
    window_add_text_copy(*table, handle, "Press ESC to quit the program.");
    window_show(*table, handle, 1, 6, 1, 9, 0);
    return handle;
}

void give_up_on_escape() {
    if (!escape_taken()) return;
    bgi::restorecrtmode();
    pc::dos_exit(1);
}

}  // namespace

int clearance_open(const std::string& path, bool read_only) {
    int handle = try_open(path, read_only);
    if (handle >= 0) return handle;

    const WindowHandle waiting = show_waiting_window();
    uint32_t wait_ms = pc::process_seed() % clearance_retry_ms + 1;
    while (handle < 0) {
        give_up_on_escape();
        pc::delay_ms(wait_ms);
        wait_ms = clearance_retry_ms;
        handle = try_open(path, read_only);
    }
    if (waiting != 0) window_close_from(*current_window_table(), waiting);
    if (hooks().clearance_notice) hooks().clearance_notice(false);
    return handle;
}

}  // namespace zesta
