#pragma once
// What writer reads aloud: F12's choice of text and, with SPEECH.CFG saying
// `auto`, each message, help text, prompt and praise word as it appears.
#include <string>

#include "writer/lesson_state.h"

namespace zesta {

// The box being edited when it holds text; the draft paragraph while the
// Paragraph Draft, the organizing pages or the output screen show it;
// otherwise the newest message, help or prompt window.
std::string writer_read_aloud_text(const Lesson& lesson);

// Whether a window is one the student reads (a message, help, prompt,
// praise or edit box) rather than a label, a list entry or a title:
// writer draws those on blue (1), and only its praise words in grey (7).
bool writer_window_reads(const TextWindow& window);

// The window_shown hook: speaks the windows the student reads (auto mode),
// but not those a resume's replay draws on its way.
void writer_window_shown(const Lesson& lesson, const TextWindow& window);

}  // namespace zesta
