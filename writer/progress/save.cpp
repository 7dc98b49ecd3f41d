// Save & Exit: the question, and the save in an order that never loses the
// student's work. The new work file is written whole and made durable
// before the index names it; the index is held only while the student's
// record (read again, and still theirs) takes the new name; only then does
// the earlier file go. Any failure before that leaves the saved work as it
// was, and the lesson goes on.
#include <string>

#include "lib/keyprompt/keyprompt.h"
#include "lib/screen/kernel_settings.h"
#include "lib/speech/read_aloud.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "writer/engine.h"
#include "writer/progress/progress.h"
#include "writer/progress/saved_work.h"
#include "writer/progress/student_index.h"
#include "lib/student/work_file_name.h"
#include "writer/sections/boxes.h"
#include "writer/sections/section_windows.h"
#include "writer/sections/topic.h"

namespace zesta {
namespace {

constexpr const char* question_text = "Are you sure that you want to exit now? (Y/N)";
constexpr const char* question_help =
    "Pressing Y (yes) will save your place and you can resume at a latter date.\\\\Pressing N "
    "(no) will resume the program.";
constexpr const char* not_saved_text = "Your work could not be saved.";
constexpr int help_wait_ticks = 100;
constexpr int not_saved_wait_ticks = 25;

// Writes the work file whole under a new unique name and makes it durable;
// its name, or "" (and no file left) when that failed or the lesson gives no
// file a resume could use.
std::string write_work_file(const LessonState& state) {
    const auto work = saved_work_of(state, static_cast<int>(theme_file_names().size()));
    if (!work) return {};
    const WorkFileBytes bytes = work_file_encode(*work);
    std::string name;
    const int handle = pc::dos_create_unique(state.data_directory, name);
    if (handle < 0) return {};
    const bool written =
        pc::dos_write(handle, bytes.data(), bytes.size()) == static_cast<int>(bytes.size()) &&
        pc::dos_commit(handle) == 0;
    const bool closed = pc::dos_close(handle) == 0;
    if (written && closed) return name;
    pc::dos_delete(work_file_path(state.data_directory, name));
    return {};
}

void delete_earlier_files(LessonState& state, const std::string& keep) {
    for (const std::string& name : state.student.earlier_work_files)
        if (!pc::dos_equal_ignoring_case(name, keep))
            pc::dos_delete(work_file_path(state.data_directory, name));  // a failure is no failure
    state.student.earlier_work_files.clear();
}

// True when the work is saved (the program may end). When the lesson goes
// on, the new file is one the next save or the end makes needless.
enum class AfterSave { exit, go_on };

bool save(Lesson& lesson, AfterSave after) {
    LessonState& state = lesson.state;
    const std::string name = write_work_file(state);
    if (name.empty()) return false;
    switch (student_record_name_work_file(lesson, name)) {
        case RecordUpdate::written:
            delete_earlier_files(state, name);
            if (after == AfterSave::go_on) state.student.earlier_work_files.push_back(name);
            return true;
        case RecordUpdate::refused:
            pc::dos_delete(work_file_path(state.data_directory, name));
            return false;
        case RecordUpdate::close_failed:
            // The index may name either file: keep both, and let the next
            // save or the end delete the new one.
            state.student.earlier_work_files.push_back(name);
            return false;
    }
    return false;
}

// A red box over the screen until a key, the key prompt's hand still for
// extra_ticks at first.
void show_until_key(Lesson& lesson, std::string_view text, int vertical, int extra_ticks) {
    const WindowHandle box = pop_up_text_window(lesson, text, {4, vertical, 0, 12});
    if (box == 0) return;
    key_prompt_wait(lesson.screen, 0, extra_ticks);
    window_close_from(lesson.table, box);
}

void show_not_saved(Lesson& lesson) {
    show_until_key(lesson, not_saved_text, 4, not_saved_wait_ticks);
}

void show_question_help(Lesson& lesson) {
    show_until_key(lesson, question_help, 5, help_wait_ticks);
}

// "y" or "n"; F1 shows the help; F12 reads the question aloud; every other
// key (Shift-F10 too) beeps. Read straight from the keyboard: read_key
// would ask again on Shift-F10.
bool answered_yes(Lesson& lesson) {
    for (;;) {
        const pc::KeyCode key = pc::bios_read_and_drain();
        if (read_aloud_key(key)) continue;
        if (key == 'y' || key == 'Y') return true;
        if (key == 'n' || key == 'N') return false;
        if (key == pc::key_f1)
            show_question_help(lesson);
        else
            refuse_key();
    }
}

bool question_open = false;

}  // namespace

void exit_question(Lesson& lesson, ExitAnswer answer) {
    LessonState& state = lesson.state;
    if (state.saving_disabled || question_open) return;
    question_open = true;
    // What the question draws must not change how the screen it interrupts
    // (an edit box, the key prompt, the glove) goes on drawing.
    KernelSettingsGuard settings;
    const WindowHandle question =
        answer == ExitAnswer::ask ? pop_up_text_window(lesson, question_text, {4, 4, 0, 12}) : 0;
    if (answer == ExitAnswer::yes || answered_yes(lesson)) {
        // Before the lesson runs there is nothing to save, and saving then
        // would put an empty lesson over the saved work.
        if (state.student.record_number < 0 || !state.student.lesson_started) pc::dos_exit(0);
        if (save(lesson, AfterSave::exit)) pc::dos_exit(0);
        show_not_saved(lesson);
    }
    if (question != 0) lesson_close_from(lesson, question);
    question_open = false;
}

bool save_and_go_on(Lesson& lesson) {
    const LessonState& state = lesson.state;
    if (state.saving_disabled || state.student.record_number < 0) return false;
    return save(lesson, AfterSave::go_on);
}

void record_mark_free(Lesson& lesson) {
    if (!student_record_mark(lesson, true)) return;
    delete_earlier_files(lesson.state, "");
}

void record_mark_in_use(Lesson& lesson) { student_record_mark(lesson, false); }

}  // namespace zesta
