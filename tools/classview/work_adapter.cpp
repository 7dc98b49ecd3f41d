#include "tools/classview/work_adapter.h"

#include "writer/draft/draft.h"
#include "writer/sections/prewriting_list_step.h"

namespace zesta {

WorkSummary work_summary_of(const LessonState& state) {
    WorkSummary work;
    work.has_answer = state.answer[0] != '\0';
    work.ideas = prewriting_filled_count(state.lists);
    work.sentences = state.notepad_count;
    work.draft = state.lists.draft_count;
    work.text_saved = state.text_saved != 0;
    return work;
}

StudentWork student_work_of(const LessonState& state) {
    StudentWork work;
    work.answer = shown_text(list_entry_text(state.answer));
    const LessonLists& lists = state.lists;
    for (int i = 0; i < prewriting_filled_count(lists); ++i)
        work.ideas.push_back({shown_text(list_entry_text(lists.prewriting[i])),
                              lists.prewriting_used[i] != 0});
    for (int i = 0; i < state.notepad_count; ++i)
        work.sentences.push_back(shown_text(list_entry_text(lists.notepad[i])));
    work.paragraph = shown_text(draft_text(lists));
    return work;
}

}  // namespace zesta
