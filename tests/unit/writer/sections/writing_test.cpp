// The writing sections run in-process on a small script and theme, the
// state filled as the topic and pre-writing sections leave it.
#include <gtest/gtest.h>

#include <array>

#include "tests/unit/writer/sections/writing_fixture.h"

namespace zesta {
namespace {

const std::vector<std::string> loop_script = {
    "//title", "Lesson", "", "//sections", "Topic", "Body", "Closing", "",  // 1-8
    "//Topic",                                                             // 9
    "//theme",                                                             // 10
    "//complete",                                                          // 11
    "?//theme",                                                            // 12
    "Write your topic sentence about %s.",                                 // 13
    "//write topic",                                                       // 14
    "//Body",                                                              // 15
    "//pick inst",                                                         // 16
    "Choose an idea and write about it.",                                  // 17
    "?Pick help text.",                                                    // 18
    "//loop",                                                              // 19
    "//select write",                                                      // 20
    "//theme",                                                             // 21
    "//goto loop",                                                         // 22
    "//Closing",                                                           // 23
    "?//theme",                                                            // 24
    "Write a concluding sentence.",                                        // 25
    "//write conclusion",                                                  // 26
    "//end",                                                               // 27
};

// Standing where "pre" leaves it: the next text is the "theme" message.
const std::vector<std::string> pets_theme = {
    "(the pre-writing prompts' empty line)",
    "Theme message about %s.",
    "?Theme help.",
    "Complete prompt.",
    "Of all the pets,",
    "?Complete help.",
    "Sample topic sentence: cats.",
    "//body start",
    "Pair one.",
    "?Help one.",
    "Pair two.",
    "?Help two.",
    "Tell your reader more about %s.",
    "?Own help.",
    "//body end",
    "Sample concluding sentence: cats.",
};

class WritingTest : public WritingLessonTest {
  protected:
    void SetUp() override {
        WritingLessonTest::SetUp();
        load_script(loop_script);
        load_theme(pets_theme);
        // The answer takes the place of %s, so "Theme message about %s." is expected on the screen
        // as "Theme message about cats."
        list_entry_set(state.answer, "cats");
        set_ideas({"fur", "play", "naps", "mice"});
        // F10 is offered once the notepad holds more entries than this. The topic sentence, b1 and
        // b2 make 3, which is not enough; b3 makes 4, and the line appears at the "fourth" snap.
        state.required_entries = 3;
        state.prewriting_title = "My Pre-Writing List";
    }
};

TEST_F(WritingTest, TheLoopWritesASentenceForEachChosenIdeaUntilF10) {
    // The literals join into one key script. Each snap:name keeps the screen as it is at that
    // point, and the checks below fetch it by the same name. One turn of the loop is Enter on an
    // idea, the quoted sentence, and Enter to end it. The F10 before "first" and the one before
    // the third choice come too early and must change nothing.
    run("F1 snap:theme_help Space Space "       // the theme message, its own help
        "\"cats rule.\" Enter "                  // the completion
        "F1 snap:topic_help Space \"Cats are great.\" Enter "
        "F10 snap:first Enter snap:pair_one \"b1.\" Enter "
        "Enter \"b2.\" Enter "
        "snap:third F10 Enter snap:pair_own \"b3.\" Enter "
        "snap:fourth Up Enter \"b4.\" Enter "
        "F10 "                                   // ends the loop: "Good!"
        "F1 snap:conclusion_help Space \"So cats.\" Enter");

    EXPECT_TRUE(has(snap("theme_help"), "\"Theme help.\"")) << snap("theme_help");
    EXPECT_TRUE(has(snap("theme_help"), "\"Theme message about cats.\""));
    // The stored completion is the theme's opening words and the typed ones, joined by a single
    // space.
    EXPECT_EQ(list_entry_text(state.completion_buffer), "Of all the pets, cats rule.");
    EXPECT_TRUE(has(snap("topic_help"), "\"Sample topic sentence: cats.\"")) << snap("topic_help");

    // F10 is not offered before the notepad holds more than "pre"'s 3.
    for (const char* name : {"first", "third"}) {
        EXPECT_FALSE(has(snap(name), "Press F10 to end Writing.")) << name << snap(name);
        EXPECT_TRUE(has(snap(name), "Select an item to write about")) << name;
    }
    EXPECT_TRUE(has(snap("pair_one"), "\"Pair one.\"")) << snap("pair_one");
    EXPECT_TRUE(has(snap("pair_one"), "  \"fur\"\n  frame raised\n  picture pointer.def\n")) << snap("pair_one");
    // The theme has two pairs between "//body start" and "//body end" before its "Tell your reader
    // more" line. The first two ideas use up the pairs, so the third gets that line.
    EXPECT_TRUE(has(snap("pair_own"), "\"Tell your reader more about cats.\"")) << snap("pair_own");
    // Once offered, the line stands in both instructions.
    const std::string fourth = snap("fourth");
    EXPECT_TRUE(has(fourth, "\"Choose an idea and write about it.\"\n  \"Press F10 to end Writing.\"")) << fourth;
    EXPECT_TRUE(has(fourth, "to move highlight, and then press ENTER.\"\n  \"Press F10 to end Writing.\"")) << fourth;

    // The concluding sentence's help is the theme line after the body block.
    EXPECT_TRUE(has(snap("conclusion_help"), "\"Sample concluding sentence: cats.\"")) << snap("conclusion_help");
    // The topic sentence, b1 to b4 and the conclusion make 6 entries. Only the first and the last
    // of them, entries 0 and 5, stand in the draft; the body sentences stay in the notepad alone.
    EXPECT_EQ(state.notepad_count, 6);
    EXPECT_EQ(draft_order(), (std::vector<int>{0, 5}));
    EXPECT_EQ(list_entry_text(state.lists.notepad[4]), "b4.");
    // Four sentences were written and yet the last idea, "mice", is unused: the Up before b4 moved
    // the highlight to an idea that had been chosen before, so a used idea can be chosen again.
    EXPECT_EQ(state.lists.prewriting_used[2], 1);
    EXPECT_EQ(state.lists.prewriting_used[3], 0);
    EXPECT_EQ(state.select_count, 5);
    EXPECT_TRUE(state.writing_over);
    // The two early presses of F10 are passed over without a sound.
    EXPECT_TRUE(trace_lines("beep").empty()) << trace();
    const std::string end = dump();
    EXPECT_TRUE(has(end, "\" F4 Writing \"")) << end;
    EXPECT_TRUE(has(end, "\"Good!\"")) << end;
}

// Types more than a notepad entry can hold: 30 times 10 characters make 300, of which the first
// box keeps 245. The entry after it must still be all zeros, which shows that the surplus did not
// run over into its neighbour, and the long text still counts as one sentence.
TEST_F(WritingLessonTest, ASentenceBoxKeepsWhatItsEntryHolds) {
    load_script({"//write", "Write about it.", "?Its help.", "//end"});
    load_theme({"-"});
    set_ideas({"fur"});
    std::string words;
    for (int i = 0; i < 30; ++i) words += "abcdefghi ";  // 300 characters
    run("\"" + words + "\" Enter");
    EXPECT_EQ(list_entry_text(state.lists.notepad[0]).size(), 245u);
    EXPECT_EQ(state.lists.notepad[1], (std::array<char, notepad_entry_size>{}));
    EXPECT_EQ(state.notepad_count, 1);
}

}  // namespace
}  // namespace zesta
