// closing: writer's program-wide screen from set-up to shut-down. A file
// created after set-up is left open; after a key the screen is shut down
// (closing text from "endtag.txt"), the scene says whether that file's
// handle was closed, and waits for one more key.
#include <cstdio>

#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/screen/program_screen.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "tests/scenes/scene.h"

ZESTA_SCENE("closing", [](const std::vector<std::string>&) {
    zesta::flavor_set(zesta::flavor_for(zesta::Program::writer));
    zesta::ProgramObjects& objects = zesta::program_objects_start();
    const int handle = pc::dos_create("kept.txt");
    const zesta::WindowHandle bye = zesta::window_open(objects.windows);
    zesta::window_add_text_copy(objects.windows, bye, "Goodbye for today.");
    zesta::window_pop_up(objects.windows, bye, 4, 4, 1, 15, 0);
    zesta::read_key();
    zesta::program_objects_end();
    const bool open = pc::dos_write(handle, "x", 1) == 1;
    std::printf("handle %d %s\n", handle, open ? "open" : "closed");
    std::fflush(stdout);
    zesta::read_key();
});
