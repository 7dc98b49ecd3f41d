#pragma once
// The start and the end of zq-te, and its key reader.
#include "themeedit/editor_state.h"

namespace zqte {

// Runs the program on the screen and window table built before it; the
// exit status.
int editor_main(EditorState& state);

// zq-te's read_key: F2 shows the topic while its label exists and Shift-F10
// asks the exit question, each then reading again; neither reaches a caller.
pc::KeyCode editor_read_key(EditorState& state);

// F12's text: the field being edited as writer will show it (its line
// breaks as pauses, "the student's answer" for %s), else the newest window
// that holds text.
std::string editor_read_aloud_text();

// Registers the key reader, the F2, F3 and Shift-F10 actions and the edit
// box settings of the state.
void editor_hooks_install(EditorState& state);

}  // namespace zqte
