// The writing and organizing sections during a resume's replay: no handler
// reads a key (the keys typed stay in the buffer), no count, flag or text
// changes, the loop ends at the saved number of selections, and every
// window a handler opened is closed again.
#include <gtest/gtest.h>

#include "lib/lists/lesson_lists.h"
#include "lib/window/window.h"
#include "platform/bios/bios.h"
#include "tests/unit/writer/sections/writing_fixture.h"
#include "writer/engine.h"

namespace zesta {
namespace {

const std::vector<std::string> whole_script = {
    "//title", "Lesson", "", "//sections", "Topic", "Body", "Organizing", "",  // 1-8
    "//Topic", "//theme", "//complete", "?//theme", "Write your topic sentence.", "//write topic",
    "//Body", "//pick inst", "Choose an idea.", "?Pick help.", "//loop", "//select write",
    "//theme", "//goto loop", "?//theme", "Write a conclusion.", "//write conclusion",
    "//Organizing", "Pick them.", "//pick all", "Read it.", "//show paragraph", "Page one.",
    "//edit paragraph", "Last page.", "//clear paragraph", "//end",
};

const std::vector<std::string> replay_theme = {
    "(read before)", "Theme message.", "?Theme help.", "Complete prompt.", "The start,",
    "?Complete help.", "Sample topic sentence.", "//body start", "Pair one.", "?Help one.",
    "Own idea about %s.", "?Own help.", "//body end", "Sample concluding sentence.",
};

class ReplayTest : public WritingLessonTest {
  protected:
    void SetUp() override {
        WritingLessonTest::SetUp();
        load_script(whole_script);
        load_theme(replay_theme);
        list_entry_set(state.answer, "cats");
        set_ideas({"fur", "play", "naps"});
        state.lists.prewriting_used[0] = state.lists.prewriting_used[1] = 1;
        set_sentences({"Topic.", "B one.", "B two.", "B three.", "End."}, 0);
        for (int entry : {0, 2, 1, 4}) {  // as the student left the draft
            state.lists.draft_position[entry] = static_cast<uint8_t>(++state.lists.draft_count);
        }
        list_entry_set(state.completion_buffer, "The start, as saved.");
        state.required_entries = 3;
        state.selected_item = 1;
        state.resume.select_count = 2;  // the loop ended in its second pass
        state.draft_highlight = 2;      // as saved on an organizing page
        state.editor.replay_target = 900;  // beyond the script: the replay never hands over
    }
};

TEST_F(ReplayTest, NoHandlerReadsAKeyOrChangesTheStudentsWork) {
    const LessonLists lists_before = state.lists;
    const auto completion_before = state.completion_buffer;
    play("");
    for (uint16_t word : {0x1C0D, 0x3920, 0x4400}) pc::bios_push_key(word);  // Enter, Space, F10
    lesson_run(lesson);

    int keys_left = 0;
    while (pc::bios_buffer_has_key()) {
        pc::bios_read_key();
        ++keys_left;
    }
    EXPECT_EQ(keys_left, 3) << "a key was taken";
    EXPECT_EQ(state.notepad_count, 5);
    EXPECT_EQ(state.lists.notepad, lists_before.notepad);
    EXPECT_EQ(state.lists.draft_position, lists_before.draft_position);
    EXPECT_EQ(state.lists.draft_count, lists_before.draft_count);
    EXPECT_EQ(state.lists.prewriting_used, lists_before.prewriting_used);
    EXPECT_EQ(state.completion_buffer, completion_before);
    EXPECT_EQ(state.select_count, 2) << "the loop ends at the saved count";
    EXPECT_EQ(state.selected_item, 1);
    EXPECT_EQ(state.draft_highlight, 2) << "the saved highlight: the pick and the organizing screen pass by";
    EXPECT_TRUE(state.writing_over);
    EXPECT_FALSE(state.writing_ended);
    // The loop moved the theme past its body block before the conclusion.
    EXPECT_EQ(state.current_help, "Sample concluding sentence.");
    const std::string left = dump();
    for (const char* gone : {"Select an item", "cursor ", "Paragraph Draft", "Are you sure", "F5 Add",
                             "Writing Notepad\"\n  shown", "Pair one."})
        EXPECT_FALSE(has(left, gone)) << gone << "\n" << left;
    EXPECT_TRUE(trace_lines("beep").empty()) << trace();
}

}  // namespace
}  // namespace zesta
