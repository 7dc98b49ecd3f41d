#pragma once
// From a usable work file, as writer's codec decodes it, to what classview
// shows: the list's counts and the work view's texts.
#include "tools/classview/class_row.h"
#include "tools/classview/work_view.h"
#include "lib/student/work_file.h"

namespace zesta {

WorkSummary work_summary_of(const WorkFile& file);
// The texts as shown (shown_text); the draft in its order, as writer joins it.
StudentWork student_work_of(const WorkFile& file);

}  // namespace zesta
