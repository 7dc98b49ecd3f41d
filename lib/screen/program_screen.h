#pragma once
// The two program-wide objects of writer and zq-te: the ScreenContext and,
// on top of it, the WindowTable of 82 x 28 cells. They are built before the
// main routine does anything else and torn down after it in reverse order
// (the window table, then the screen) at every end of the program: a return
// from main, dos_exit, file_trouble_exit, graphics_error_exit.
#include "lib/screen/screen.h"
#include "lib/window/window.h"

namespace zesta {

struct ProgramObjects {
    ScreenContext screen;
    WindowTable windows;
};

// Sets up the screen and the window table (once) and arranges the
// tear-down; returns them.
ProgramObjects& program_objects_start();
// The objects, or null before the start and after the tear-down.
ProgramObjects* program_objects();
// Tears both down now (once): window table first, then the screen.
void program_objects_end();

// For main: starts the objects; its end tears them down.
class ProgramScreen {
  public:
    ProgramScreen() : objects_(program_objects_start()) {}
    ~ProgramScreen() { program_objects_end(); }
    ProgramScreen(const ProgramScreen&) = delete;
    ProgramScreen& operator=(const ProgramScreen&) = delete;
    ScreenContext& screen() { return objects_.screen; }
    WindowTable& windows() { return objects_.windows; }

  private:
    ProgramObjects& objects_;
};

}  // namespace zesta
