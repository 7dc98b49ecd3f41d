// Resuming saved work: the work file the record names is read into a
// scratch copy, and only a usable one reaches the lesson; the replay then
// runs the lesson without the student to the saved step. The file is kept
// (a crash after the resume must not lose the only copy): the next save,
// "end" or the word processor's start deletes it.
#include <string>
#include <vector>

#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "writer/progress/progress.h"
#include "lib/student/work_file_name.h"
#include "writer/sections/topic.h"

namespace zesta {
namespace {

// The file's bytes, one more than a work file holds so a longer file shows.
std::string read_work_file(const std::string& path) {
    const int handle = pc::dos_open(path, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return {};
    std::string bytes(work_file_size + 1, '\0');
    const int count = pc::dos_read(handle, bytes.data(), static_cast<uint32_t>(bytes.size()));
    pc::dos_close(handle);
    bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return bytes;
}

void apply(LessonState& state, const WorkFile& file) {
    state.answer = file.answer;
    state.lists.prewriting = file.lists.prewriting;
    state.lists.prewriting_used = file.lists.prewriting_used;
    state.lists.notepad = file.lists.notepad;
    state.lists.draft_position = file.lists.draft_position;
    state.save_name = file.save_name;
    const ResumeBlock& r = file.resume;
    state.resume = r;
    state.theme_index = r.theme_index;
    state.selected_item = r.selected_item;
    state.lists.draft_count = r.draft_count;
    state.notepad_cursor = r.notepad_cursor;
    state.draft_highlight = r.draft_highlight;
    state.notepad_count = r.notepad_count;
    state.text_saved = r.text_saved;
    state.editor.replay_target = r.line_count;
}

// The flashing column at the bottom right while the replay runs.
void open_wait_window(Lesson& lesson) {
    const WindowHandle wait = window_open(lesson.table);
    lesson.state.windows.wait = wait;
    if (wait == 0) return;
    for (const char* letter : {"W", "A", "I", "T"})
        window_add_text_copy(lesson.table, wait, letter);
    // It floats: the windows the replay shows get the places they had when
    // the work was saved, and nothing of them is lost when it goes.
    window_show_floating(lesson.table, wait, 2, 6, 1, 15, 0);
}

}  // namespace

void resume_load(Lesson& lesson) {
    LessonState& state = lesson.state;
    const auto name = work_file_name_check(state.student.record.work_file_name);
    if (!name) return;
    state.student.earlier_work_files.push_back(*name);
    const std::string bytes = read_work_file(work_file_path(state.data_directory, *name));
    const auto file = work_file_read(bytes, static_cast<int>(theme_file_names().size()));
    if (!file) return;
    apply(state, *file);
    if (state.editor.replay_target != 0) open_wait_window(lesson);
}

}  // namespace zesta
