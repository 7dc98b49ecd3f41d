/*
 * Keeps one ProgramObjects on the heap: the start builds the screen before the window table that
 * needs it, the end takes them down in reverse. Both can be called again, since each tests the
 * same pointer first.
 */
#include "lib/screen/program_screen.h"

#include <memory>

#include "platform/dos/dos.h"

namespace zesta {
namespace {

std::unique_ptr<ProgramObjects> objects;

void end_handler() { program_objects_end(); }

}  // namespace

ProgramObjects& program_objects_start() {
    if (objects) return *objects;
    objects = std::make_unique<ProgramObjects>();
    screen_setup(objects->screen);
    window_table_create(objects->windows, objects->screen, max_table_columns, max_table_rows);
    set_current_window_table(&objects->windows);
    // The static registers the handler on the first start only, however often the objects are
    // rebuilt after an end.
    static const bool registered = (pc::dos_at_exit(end_handler), true);
    (void)registered;
    return *objects;
}

ProgramObjects* program_objects() { return objects.get(); }

void program_objects_end() {
    if (!objects) return;
    // Taken out first: an end from inside the tear-down does not run it twice.
    std::unique_ptr<ProgramObjects> ending = std::move(objects);
    window_table_destroy(ending->windows);
    screen_shutdown(ending->screen);
}

}  // namespace zesta
