#pragma once
// The two pop-ups that the F-keys bring up over any step that accepts
// them: F2 the chosen topic, F3 the pre-writing list. writer registers them
// as the library's topic_view and f3_action hooks, so the edit boxes reach
// them too.
#include "writer/lesson_state.h"

namespace zesta {

// F2: the "Topic Chosen" box for a while; nothing before the topic exists.
void topic_view(Lesson& lesson);
// F3: the pre-writing list for editing, or for viewing once the writing
// loop is over; nothing before the list exists.
void f3_action(Lesson& lesson);

}  // namespace zesta
