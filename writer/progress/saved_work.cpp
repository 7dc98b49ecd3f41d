#include "writer/progress/saved_work.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace zesta {
namespace {

// The selected item's place: the idea being written about, or before the
// first selection the pre-writing entry the student is on (the list editor's
// replay ends there).
int16_t selected_item_to_save(const LessonState& state) {
    if (state.select_count == 0 && state.list_entry >= 0) return state.list_entry;
    return state.selected_item;
}

WorkFile work_file_of(const LessonState& state) {
    WorkFile file;
    file.resume = {state.line_count,      state.theme_index,       selected_item_to_save(state),
                   state.select_count,    state.lists.draft_count, state.notepad_cursor,
                   state.list_step_count, state.draft_highlight,   state.notepad_count,
                   state.text_saved};
    file.answer = state.answer;
    file.lists.prewriting = state.lists.prewriting;
    file.lists.prewriting_used = state.lists.prewriting_used;
    file.lists.notepad = state.lists.notepad;
    file.lists.draft_position = state.lists.draft_position;
    file.lists.draft_count = state.lists.draft_count;
    file.save_name = state.save_name;
    return file;
}

// The file's copy of the lesson text at buffer; empty for a text the file
// does not hold (the completion exercise).
std::span<char> field_of(WorkFile& file, const LessonState& state, const char* buffer) {
    for (std::size_t i = 0; i < state.lists.prewriting.size(); ++i)
        if (buffer == state.lists.prewriting[i].data()) return file.lists.prewriting[i];
    for (std::size_t i = 0; i < state.lists.notepad.size(); ++i)
        if (buffer == state.lists.notepad[i].data()) return file.lists.notepad[i];
    if (buffer == state.answer.data()) return file.answer;
    if (buffer == state.save_name.data()) return file.save_name;
    return {};
}

}  // namespace

std::optional<WorkFile> saved_work_of(const LessonState& state, int theme_count) {
    WorkFile file = work_file_of(state);
    for (auto edit = state.open_edits.rbegin();
         edit != state.open_edits.rend() && work_file_has_gap(file); ++edit) {
        const std::span<char> field = field_of(file, state, edit->buffer);
        std::memcpy(field.data(), edit->before.data(), std::min(field.size(), edit->before.size()));
    }
    work_file_close_gaps(file);
    if (!work_file_usable(file, theme_count)) return std::nullopt;
    return file;
}

}  // namespace zesta
