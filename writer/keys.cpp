/*
 * Reads keys for the lesson and connects the lesson to the shared program hooks. The installed
 * hooks hold a reference to the lesson, and the edit box settings are given a pointer into it, so
 * the lesson must stay alive until writer_hooks_remove has cleared both.
 */
#include "writer/keys.h"

#include "lib/hooks.h"
#include "lib/speech/read_aloud.h"
#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "writer/progress/progress.h"
#include "writer/read_aloud.h"
#include "writer/sections/overlays.h"

namespace zesta {

pc::KeyCode writer_read_key(Lesson& lesson) {
    LessonState& state = lesson.state;
    // A replay is answered without touching the keyboard, so keys the student presses are not read
    // here.
    if (state.editor.replay_target != 0) return state.replay_key;
    // A key that read_aloud_key takes is dropped and the next one read, so the caller does not see
    // it.
    pc::KeyCode key = pc::bios_read_and_drain();
    while (read_aloud_key(key)) key = pc::bios_read_and_drain();
    // Shift-F10 is still returned after the question, so callers have to expect it.
    if (key == pc::key_shift_f10 && hooks().exit_question) hooks().exit_question();
    return key;
}

void writer_exit_question(Lesson& lesson) {
    // Closing the window must end the program even when no question can be
    // asked.
    if (pc::backend_take_close_request() && lesson.state.saving_disabled) pc::dos_exit(0);
    exit_question(lesson);
}

void writer_hooks_install(Lesson& lesson) {
    edit_box_settings_install(&lesson.state.editor);
    ProgramHooks& program = hooks();
    program.read_key = [&lesson] { return writer_read_key(lesson); };
    program.exit_question = [&lesson] { writer_exit_question(lesson); };
    program.topic_view = [&lesson] { topic_view(lesson); };
    program.f3_action = [&lesson] { f3_action(lesson); };
    program.read_aloud_text = [&lesson] { return writer_read_aloud_text(lesson); };
    program.window_shown = [&lesson](const TextWindow& window) {
        writer_window_shown(lesson, window);
    };
}

void writer_hooks_remove() {
    hooks() = ProgramHooks{};
    edit_box_settings_install(nullptr);
}

}  // namespace zesta
