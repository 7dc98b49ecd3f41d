#pragma once
// After "All done.": the lesson's own checks run on the theme just written,
// and its errors and warnings shown in a window, so that a teacher sees a
// problem where it was made. Nothing is shown when there is none.
#include "themeedit/editor_state.h"

namespace zqte {

// The window it opened (closed with the "All done." window), 0 for none.
WindowHandle show_theme_problems(EditorState& state);

}  // namespace zqte
