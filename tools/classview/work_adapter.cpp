/*
 * Turns a decoded work file into the counts for the list and the texts for the work view. The
 * topic stays empty here, because the file's texts alone do not give it; show_work fills it in
 * afterwards.
 */
#include "tools/classview/work_adapter.h"

#include "lib/draft/draft.h"

namespace zesta {

WorkSummary work_summary_of(const WorkFile& file) {
    WorkSummary work;
    work.has_answer = file.answer[0] != '\0';
    work.ideas = prewriting_filled_count(file.lists);
    work.sentences = file.resume.notepad_count;
    work.draft = file.resume.draft_count;
    // Only the sentences between the first and the last count as body: with five, entries 1 to 3
    // are tested, and with two or fewer none is.
    const int last = file.resume.notepad_count - 1;
    for (int entry = 1; entry < last; ++entry)
        work.body_in_draft = work.body_in_draft || file.lists.draft_position[static_cast<std::size_t>(entry)] != 0;
    work.text_saved = file.resume.text_saved != 0;
    return work;
}

StudentWork student_work_of(const WorkFile& file) {
    StudentWork work;
    work.answer = shown_text(list_entry_text(file.answer));
    const LessonLists& lists = file.lists;
    for (int i = 0; i < prewriting_filled_count(lists); ++i)
        work.ideas.push_back({shown_text(list_entry_text(lists.prewriting[i])),
                              lists.prewriting_used[i] != 0});
    for (int i = 0; i < file.resume.notepad_count; ++i)
        work.sentences.push_back(shown_text(list_entry_text(lists.notepad[i])));
    work.paragraph = shown_text(draft_text(lists));
    return work;
}

}  // namespace zesta
