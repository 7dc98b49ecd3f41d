#pragma once
// What Save & Exit writes: the lesson's texts and counters as a work file.
#include <optional>

#include "lib/student/work_file.h"
#include "writer/lesson_state.h"

namespace zesta {

// The work file of the lesson as it stands. A save from inside an edit box
// may find a text in a state no step leaves: where the box's text leaves a
// gap in its list, the text it opened on is saved instead; any gap left then
// is closed up. Nothing when the file would still fail the usable-file
// check: a save never writes what a resume would throw away.
std::optional<WorkFile> saved_work_of(const LessonState& state, int theme_count);

}  // namespace zesta
