/*
 * Brings graphics up before the program's work and takes it down afterwards. Set-up goes from the
 * back end through driver detection and mode choice to the palette, and publishes the record as
 * its last step; shut-down withdraws it first, then frees the prompt images and leaves graphics.
 * Trouble during set-up prints a message, waits for a key and exits with status 1.
 */
#include "lib/screen/screen.h"

#include <cstdlib>
#include <string>

#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/text/text_file.h"
#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {

ScreenContext* the_screen = nullptr;

// Lists the adapters that are refused. A driver not listed passes, and set-up then keeps the mode
// that initgraph chose for it.
bool below_vga(int driver) {
    switch (driver) {
        case bgi::CGA:
        case bgi::MCGA:
        case bgi::EGA:
        case bgi::EGA64:
        case bgi::EGAMONO:
        case bgi::HERCMONO:
        case bgi::ATT400:
        case bgi::PC3270:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void refuse_adapter() {
    // Written as standard output writes it, so each line starts at the left edge.
    pc::console_print(
        "This program cannot run on your system.\nRequers a VGA or better graphics card.\nPress "
        "any key to end:");
    read_key();
    pc::dos_exit(1);
}

// The end handlers are already running: a second exit from inside them
// would run them again, so the trouble message ends the process at once.
[[noreturn]] void closing_text_trouble(const std::string& name) {
    pc::console_write("Trouble with file " + name + ".\r\n");
    pc::console_write("\r\nPress a key to exit program.\r\n");
    read_key();
    pc::trace_line("exit 1");
    std::_Exit(1);
}

// Reads the closing text without letting the loader end the program.
void show_closing_text(const std::string& name) {
    int handle = pc::dos_open(name, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) closing_text_trouble(name);
    std::string bytes;
    char chunk[4096];
    for (;;) {
        int count = pc::dos_read(handle, chunk, sizeof chunk);
        if (count < 0) {
            pc::dos_close(handle);
            closing_text_trouble(name);
        }
        if (count == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(count));
        // The buffer grows at most one chunk (4096 bytes) past the limit, however long the file
        // is.
        if (bytes.size() > text_file_max_length) break;
    }
    pc::dos_close(handle);
    TextFile text;
    if (text_file_from_bytes(text, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) !=
        TextLoadStatus::ok)
        closing_text_trouble(name);
    // The line break goes before each line, so none follows the last one.
    for (char* line = text_file_rewind(text); line; line = text_file_next_line(text))
        pc::console_write("\r\n " + std::string(line));
    pc::sleep_s(5);
    text_file_free(text);
}

}  // namespace

ScreenContext* program_screen() { return the_screen; }

void screen_setup(ScreenContext& screen) {
    // Back to the member defaults first: the colours used below (shadow 9, text 15) come from
    // them.
    screen = ScreenContext{};
    // Before the first file: a program with no screen to use ends here.
    pc::backend_start();
    // Opening and closing a file shows which handle DOS gives out next. Shut-down closes from that
    // number on; when the open fails the number is negative and shut-down closes no range.
    if (flavor().program == Program::writer) {
        int handle = pc::dos_open("title", pc::Access::read, pc::Share::deny_none);
        screen.first_handle = static_cast<int16_t>(handle);
        if (handle >= 0) pc::dos_close(handle);
    }
    int driver = bgi::DETECT, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    screen.driver = static_cast<int16_t>(driver);
    // Reading graphresult resets it, so the code is kept in the record, where graphics_error_exit
    // takes it for the message.
    screen.error = static_cast<int16_t>(bgi::graphresult());
    if (screen.error != bgi::grOk) graphics_error_exit(screen);
    // initgraph has replaced DETECT by the adapter it found. Both modes named here are 640 x 480.
    if (driver == bgi::VGA) {
        mode = bgi::VGAHI;
    } else if (driver == bgi::IBM8514) {
        mode = bgi::IBM8514LO;
    } else if (below_vga(driver)) {
        refuse_adapter();
    }
    screen.mode = static_cast<int16_t>(mode);
    bgi::setgraphmode(mode);
    screen.max_x = static_cast<int16_t>(bgi::getmaxx());
    screen.max_y = static_cast<int16_t>(bgi::getmaxy());
    screen.max_colour = static_cast<int16_t>(bgi::getmaxcolor());

    // The background takes light blue, the usual colour of 9, before entry 9 itself is turned
    // black.
    bgi::setbkcolor(screen.shadow_colour);
    bgi::setcolor(screen.text_colour);
    bgi::setpalette(screen.shadow_colour, 0);

    // Everything the preparation draws stays invisible until the palette returns.
    bgi::palettetype saved;
    bgi::getpalette(&saved);
    // The saved palette already holds the swapped entries, so it must be read after the swap and
    // before this loop. The second bound matters in a mode with more than 16 colours, where the
    // palette record still ends at MAXCOLORS.
    for (int entry = 0; entry <= screen.max_colour && entry <= bgi::MAXCOLORS; ++entry)
        bgi::setpalette(entry, screen.shadow_colour);
    key_prompt_prepare(screen);
    // What the preparation drew has to be cleared before the palette comes back, or it would show
    // for a moment.
    bgi::cleardevice();
    bgi::setallpalette(&saved);
    // The border has a colour register of its own, outside the palette's sixteen entries, so it is
    // matched to the background separately.
    pc::bios_set_border(background_hardware_colour);
    // Only the address is kept, so the record must stay in place until screen_shutdown. Coming
    // last, it leaves program_screen() unchanged while set-up is still under way.
    the_screen = &screen;
}

void screen_shutdown(ScreenContext& screen) {
    // Shutting down a record other than the published one leaves the published one in place.
    if (the_screen == &screen) the_screen = nullptr;
    screen.key_prompt_hand.image.reset();
    screen.key_prompt_image.reset();
    screen.key_prompt_save.reset();
    if (!flavor().shutdown_shows_endtag) {
        bgi::closegraph();
        return;
    }
    if (screen.first_handle > 0) pc::dos_close_range(screen.first_handle, 15);
    bgi::closegraph();
    pc::console_text_mode();
    pc::console_text_colour(15);
    pc::console_text_background(0);
    pc::console_clear();
    pc::console_text_background(1);
    pc::console_clear();
    show_closing_text("endtag.txt");
}

void graphics_error_exit(ScreenContext& screen) {
    pc::console_print(std::string("Graphics error: ") + bgi::grapherrormsg(screen.error) + "\n");
    pc::console_print("Press any key to end:");
    read_key();
    pc::dos_exit(1);
}

}  // namespace zesta
