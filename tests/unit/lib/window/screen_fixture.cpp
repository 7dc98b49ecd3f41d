/*
 * Gives each window test a freshly built screen and window table on a headless backend driven by a
 * key script. SetUp and any later start() call take the same path: fix the clock, choose the
 * flavour, install the backend, then set up the screen and the table. The window table made
 * current is the fixture's own member, so TearDown clears that pointer after destroying the table.
 */
#include "tests/unit/lib/window/screen_fixture.h"

#include <cstdlib>

#include "lib/editbox/editbox.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/bios.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace zesta {

void ScreenTest::start(Program program, const std::string& script) {
    unsetenv("ZESTA_ADAPTER");
    setenv("ZESTA_NOW", "2026-03-02T09:30:00", 1);
    // A test that calls start() itself already has a table from SetUp, which must be destroyed
    // before the assignment below overwrites it.
    if (table.screen) window_table_destroy(table);
    flavor_set(flavor_for(program));
    edit_box_settings() = EditBoxSettings{};
    if (program == Program::theme_editor) edit_box_settings().insert_mode = 0;
    play(script);
    screen_setup(screen);
    table = WindowTable{};
    window_table_create(table, screen, 82, 28);
    set_current_window_table(&table);
}

void ScreenTest::play(const std::string& script) {
    pc::bios_flush_keys();
    pc::backend_install(pc::make_headless_backend_with_script(script));
}

void ScreenTest::TearDown() {
    window_table_destroy(table);
    set_current_window_table(nullptr);
    screen = ScreenContext{};
    flavor_set(flavor_for(Program::writer));
}

int ScreenTest::at(int x, int y) { return pc::framebuffer()[y * pc::fb_width + x]; }

int ScreenTest::count(int colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += at(x, y) == colour;
    return n;
}

std::string ScreenTest::pixels(int x0, int y0, int x1, int y1) {
    std::string out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out += static_cast<char>('a' + at(x, y));
    return out;
}

}  // namespace zesta
