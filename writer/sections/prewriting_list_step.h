#pragma once
// The pre-writing list editor's moves apart from any drawing: where each
// step starts, what the key that ended it does to the entry, and whether
// the key is refused or ends the list. Pure functions of the lesson's
// lists, so that the key table can be tested by tables.
#include "lib/lists/lesson_lists.h"
#include "platform/bios/bios.h"

namespace zesta {

// "pre" asks at most this many theme prompts: the list has room for no more.
constexpr int prewriting_most_prompts = prewriting_capacity;

// The "pre" number as the lesson uses it for its required entries and its
// messages that do not wait: 0 to 20 (more could never be met).
int prewriting_required_clamp(int number);

enum class ListMode {
    edit,  // before the writing loop has ended: each step edits an entry
    view,  // afterwards: the list is only looked at
};

// Moves forward past entries already written about; never beyond 20.
int prewriting_skip_used(const LessonLists& lists, int entry);
// The entry a step works on: a full list starts again at 0, and in view
// mode an empty entry gives way to the one before it (never below 0).
int prewriting_step_entry(const LessonLists& lists, int entry, ListMode mode);

struct ListStepResult {
    int entry = 0;
    bool refused = false;  // the error beep; the entry stays
    bool leave = false;    // F10 accepted, or the list is full
};
// What the key that ended a step does: Enter goes on to the next entry that
// has not been written about, Up/PgUp and Down/PgDn walk the list without
// leaving a gap in it, F10 ends it; other keys do nothing.
ListStepResult prewriting_list_step(const LessonLists& lists, int entry, pc::KeyCode key);

}  // namespace zesta
