#pragma once
// writer's key reader and its hooks into the library. Every key the lesson
// reads goes through read_key: during a replay it answers with the replay
// key without touching the keyboard; otherwise it reads and drains the
// keyboard (a burst counts as its last key), and Shift-F10 runs the Save &
// Exit question before the key goes back to the caller all the same.
#include "writer/lesson_state.h"

namespace zesta {

pc::KeyCode writer_read_key(Lesson& lesson);

// The exit-question hook: Shift-F10 pushed by closing the window ends
// writer (status 0) when there is nothing to save; otherwise the question.
void writer_exit_question(Lesson& lesson);

// Installs the lesson's editor settings and registers read_key, the exit
// question, the topic view (F2) and the F3 action for the library. The
// lesson must outlive the registration (writer_hooks_remove undoes it).
void writer_hooks_install(Lesson& lesson);
void writer_hooks_remove();

}  // namespace zesta
