#pragma once
// The student's progress: the sign-in, the Save & Exit question, resuming
// saved work and the marking of the student's index record. The files
// themselves are lib/student (the record, the work file, the name rule); the
// index's rules are student_index.h.
#include "writer/lesson_state.h"

namespace zesta {

// The name and class code, then the student's record in the index (which
// may turn saving off for the run) and, for a returning student, the resume
// menu. The lesson starts after it.
void sign_in(Lesson& lesson);
// "Resume where you left off." or "Start the program from the beginning.".
void resume_menu(Lesson& lesson);
// Loads the work file the student's record names and sets the replay going;
// a missing or unusable file leaves the lesson as new.
void resume_load(Lesson& lesson);

enum class ExitAnswer { ask, yes };
// Save & Exit (Shift-F10; the output screen's F10 with the answer yes):
// returns when the student goes on, or after a save that failed; otherwise
// ends the program with status 0. Returns at once with saving disabled.
void exit_question(Lesson& lesson, ExitAnswer answer = ExitAnswer::ask);

// Save & Exit's save without the exit, for the word processor that would
// not start after its record was freed: a new work file, named by the
// student's record (in use again); the lesson goes on. False when nothing
// could be saved (or saving is disabled).
bool save_and_go_on(Lesson& lesson);

// "end" and the word processor's start: the record is marked free (the
// lesson is finished) and the student's earlier work files deleted.
void record_mark_free(Lesson& lesson);
// The word processor would not start: the record is in use again.
void record_mark_in_use(Lesson& lesson);

}  // namespace zesta
