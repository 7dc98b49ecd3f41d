#pragma once
// The student's progress: sign-in, the Save & Exit question, and the
// marking of the student's index record.
#include "writer/lesson_state.h"

namespace zesta {

// Finds or makes the student's record and may resume saved work; sets
// `saving disabled` when the student index cannot be written.
void sign_in(Lesson& lesson);
// The Save & Exit question (Shift-F10): returns when the student goes on,
// else saves and ends the program. Returns at once with saving disabled.
void exit_question(Lesson& lesson);
// "end": the student's record is marked free (the lesson is finished).
void record_mark_free(Lesson& lesson);

}  // namespace zesta
