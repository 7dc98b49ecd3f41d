/*
 * Works out where a key moves the student in the pre-writing list, reading the lists but changing
 * nothing in them. prewriting_step_entry brings a position into range before a step, and
 * prewriting_list_step turns the key that ended the step into the next position. An entry counts
 * as empty when its first character is the terminator.
 */
#include "writer/sections/prewriting_list_step.h"

#include <algorithm>

namespace zesta {
namespace {

bool entry_empty(const LessonLists& lists, int entry) {
    return lists.prewriting[static_cast<std::size_t>(entry)][0] == '\0';
}

// An empty entry with a filled one after it: a gap the student may not
// leave behind.
bool gap_at(const LessonLists& lists, int entry) {
    return entry_empty(lists, entry) && !entry_empty(lists, entry + 1);
}

}  // namespace

int prewriting_required_clamp(int number) { return std::clamp(number, 0, prewriting_capacity); }

int prewriting_skip_used(const LessonLists& lists, int entry) {
    // The bound is tested first, so no flag is read past the list; with entries 3 and 4 used, 3
    // gives 5.
    while (entry < prewriting_capacity && lists.prewriting_used[static_cast<std::size_t>(entry)])
        ++entry;
    return entry;
}

int prewriting_step_entry(const LessonLists& lists, int entry, ListMode mode) {
    if (entry >= prewriting_capacity || entry < 0) entry = 0;
    if (mode == ListMode::view && entry > 0 && entry_empty(lists, entry)) --entry;
    return entry;
}

ListStepResult prewriting_list_step(const LessonLists& lists, int entry, pc::KeyCode key) {
    ListStepResult result{entry, false, false};
    switch (key) {
        case pc::key_enter:
            result.entry = prewriting_skip_used(lists, entry + 1);
            break;
        case pc::key_f10:
            result.refused = gap_at(lists, entry);
            result.leave = !result.refused;
            break;
        case pc::key_page_up:
        case pc::key_up:
            result.refused = gap_at(lists, entry) || entry == 0;
            if (!result.refused) --result.entry;
            break;
        case pc::key_page_down:
        case pc::key_down:
            result.refused = entry_empty(lists, entry);
            if (!result.refused) ++result.entry;
            break;
        default:
            break;
    }
    // Enter or Down on the last entry arrives here: 19 + 1 is 20, past the list, so the editor
    // ends.
    if (result.entry >= prewriting_capacity) result.leave = true;
    return result;
}

}  // namespace zesta
