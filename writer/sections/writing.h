#pragma once
// The writing loop's sections.
#include "writer/lesson_state.h"

namespace zesta {

// The closing steps of the writing loop, run by "goto loop" once
// `writing ended` is set.
void writing_loop_close(Lesson& lesson);

}  // namespace zesta
