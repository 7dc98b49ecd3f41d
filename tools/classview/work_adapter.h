#pragma once
// From writer's lesson state, as a usable work file restores it, to what
// classview shows: the list's counts and the work view's texts.
#include "tools/classview/class_row.h"
#include "tools/classview/work_view.h"
#include "writer/lesson_state.h"

namespace zesta {

WorkSummary work_summary_of(const LessonState& state);
// The texts as shown (shown_text); the draft in its order, as writer joins it.
StudentWork student_work_of(const LessonState& state);

}  // namespace zesta
