/*
 * Fills the lesson state directly, so that a test can start at a writing step without running the
 * sections before it. A test sets ideas or sentences first, then run() queues the key script and
 * runs the lesson over it. Afterwards dump() gives the windows as text and draft_order() the
 * draft, place by place.
 */
#include "tests/unit/writer/sections/writing_fixture.h"

#include "lib/window/window_dump.h"
#include "lib/draft/draft.h"
#include "writer/engine.h"

namespace zesta {

void WritingLessonTest::SetUp() {
    LessonTest::SetUp();
    state.saving_disabled = true;  // "end" writes no record
}

void WritingLessonTest::set_ideas(const std::vector<std::string>& ideas) {
    for (std::size_t i = 0; i < ideas.size(); ++i) list_entry_set(state.lists.prewriting[i], ideas[i]);
}

void WritingLessonTest::set_sentences(const std::vector<std::string>& sentences, int placed) {
    for (std::size_t i = 0; i < sentences.size(); ++i) list_entry_set(state.lists.notepad[i], sentences[i]);
    state.notepad_count = static_cast<int16_t>(sentences.size());
    // Draft positions count from 1: with placed = 2 the first two sentences get 1 and 2, and later
    // ones are left as they were.
    for (int i = 0; i < placed; ++i) state.lists.draft_position[i] = static_cast<uint8_t>(i + 1);
    state.lists.draft_count = static_cast<int16_t>(placed);
}

void WritingLessonTest::run(const std::string& keys) {
    play(keys);
    lesson_run(lesson);
}

std::string WritingLessonTest::dump() const { return window_dump(table); }

std::vector<int> WritingLessonTest::draft_order() const {
    std::vector<int> order;
    for (int place = 1; place <= state.lists.draft_count; ++place)
        order.push_back(draft_entry_at(state.lists, place));
    return order;
}

}  // namespace zesta
