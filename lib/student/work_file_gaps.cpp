// Gaps in a work file's lists, and closing them up. The lesson takes each
// list to end at its first empty entry, so an empty entry with more of the
// list after it cuts the list there: the steps that count the notepad again
// (Add, the Writing Notepad's edit screen) would then leave draft places
// past its end, and the next save would be refused. An empty sentence in
// the draft is a gap too: the organizing steps never leave one.
#include <algorithm>

#include "lib/student/work_file.h"

namespace zesta {
namespace {

constexpr int prewriting_usable = 20;
constexpr int notepad_most = 20;

template <std::size_t N>
bool empty(const std::array<char, N>& entry) {
    return entry[0] == '\0';
}

bool prewriting_gap_at(const LessonLists& lists, int entry) {
    if (!empty(lists.prewriting[entry])) return false;
    for (int later = entry + 1; later < prewriting_usable; ++later)
        if (!empty(lists.prewriting[later])) return true;
    return false;
}

bool notepad_gap_at(const LessonLists& lists, int entry, int count) {
    if (!empty(lists.notepad[entry])) return false;
    if (lists.draft_position[entry] != 0) return true;
    for (int later = entry + 1; later < count; ++later)
        if (!empty(lists.notepad[later])) return true;
    return false;
}

int notepad_count_of(const WorkFile& file) {
    return std::clamp<int>(file.resume.notepad_count, 0, notepad_most);
}

// Takes the pre-writing entry out; the ones after it move up with their
// used flags, and the selected item follows its entry.
void remove_prewriting(WorkFile& file, int entry) {
    LessonLists& lists = file.lists;
    for (int at = entry; at + 1 < prewriting_usable; ++at) {
        lists.prewriting[at] = lists.prewriting[at + 1];
        lists.prewriting_used[at] = lists.prewriting_used[at + 1];
    }
    lists.prewriting[prewriting_usable - 1].fill('\0');
    lists.prewriting_used[prewriting_usable - 1] = 0;
    if (file.resume.selected_item > entry) --file.resume.selected_item;
}

// Takes the notepad entry out: the ones after it move up with their draft
// places, its own place (if any) leaves the draft and the later places
// close up; the counts and cursors follow.
void remove_notepad(WorkFile& file, int entry) {
    LessonLists& lists = file.lists;
    ResumeBlock& resume = file.resume;
    const int place = lists.draft_position[entry];
    for (int at = entry; at + 1 < list_slots; ++at) {
        lists.notepad[at] = lists.notepad[at + 1];
        lists.draft_position[at] = lists.draft_position[at + 1];
    }
    lists.notepad[list_slots - 1].fill('\0');
    lists.draft_position[list_slots - 1] = 0;
    if (place != 0) {
        for (uint8_t& other : lists.draft_position)
            if (other > place) --other;
        --lists.draft_count;
        resume.draft_count = lists.draft_count;
        if (resume.draft_highlight >= place) --resume.draft_highlight;
    }
    --resume.notepad_count;
    if (resume.notepad_cursor > entry) --resume.notepad_cursor;
}

}  // namespace

bool work_file_has_gap(const WorkFile& file) {
    for (int entry = 0; entry < prewriting_usable; ++entry)
        if (prewriting_gap_at(file.lists, entry)) return true;
    const int count = notepad_count_of(file);
    for (int entry = 0; entry < count; ++entry)
        if (notepad_gap_at(file.lists, entry, count)) return true;
    return false;
}

void work_file_close_gaps(WorkFile& file) {
    for (int entry = 0; entry < prewriting_usable;) {
        if (prewriting_gap_at(file.lists, entry))
            remove_prewriting(file, entry);
        else
            ++entry;
    }
    // Counts out of their range are the usable-file check's to refuse.
    if (file.resume.notepad_count != notepad_count_of(file)) return;
    for (int entry = 0; entry < file.resume.notepad_count;) {
        if (notepad_gap_at(file.lists, entry, file.resume.notepad_count))
            remove_notepad(file, entry);
        else
            ++entry;
    }
}

std::optional<WorkFile> work_file_read(std::string_view bytes, int theme_count) {
    std::optional<WorkFile> file = work_file_decode(bytes);
    if (!file) return std::nullopt;
    work_file_close_gaps(*file);
    if (!work_file_usable(*file, theme_count)) return std::nullopt;
    work_file_tidy(*file);
    return file;
}

}  // namespace zesta
