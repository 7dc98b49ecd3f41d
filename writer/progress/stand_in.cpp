// Until sign-in and saving are built the lesson runs without a student
// record: saving is disabled for the run, so Shift-F10 asks nothing and
// "end" writes nothing.
#include "writer/progress/progress.h"

namespace zesta {

void sign_in(Lesson& lesson) {
    lesson.state.saving_disabled = true;
    lesson.state.student.record_number = -1;
}

void exit_question(Lesson& lesson) {
    if (lesson.state.saving_disabled) return;
}

void record_mark_free(Lesson&) {}

}  // namespace zesta
