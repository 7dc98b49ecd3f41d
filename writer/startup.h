#pragma once
// writer's main routine: the start-up (configuration and lesson files, the
// title screens, the data directory, the F1 label), the sign-in and the
// lesson. The screen and the window table are built before it runs.
#include "lib/screen/screen.h"
#include "lib/window/window.h"
#include "writer/lesson_state.h"

namespace zesta {

// Everything before the sign-in: loads PRINTER.CFG, "title" and the lesson
// script into the state, shows the title screens, finds the data directory
// (also the first save name) and leaves the screen clear but for the F1
// label. A missing file ends the program (status 1).
void writer_start_up(Lesson& lesson);

// The start-up, the sign-in and the lesson; returns the exit status.
int writer_main(ScreenContext& screen, WindowTable& table);

}  // namespace zesta
