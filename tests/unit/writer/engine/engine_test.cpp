// The lesson engine in-process on a headless screen: the key reader and its
// replay, messages and their waits, help, the F-key wait, praise and the
// handles a close forgets, and a replay to a resumed step.
#include "writer/engine.h"

#include <gtest/gtest.h>

#include <cstring>

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/window/window_draw.h"
#include "platform/backend/backend.h"
#include "tests/unit/writer/engine/lesson_fixture.h"
#include "writer/keys.h"

namespace zesta {
namespace {

TEST_F(LessonTest, ReadKeyGivesTheLastOfTheKeysTypedAhead) {
    // The three keys arrive as one group, so all are waiting at the read. Up and Down are dropped,
    // Left is returned, and the buffer is left empty.
    play("[ Up Down Left ]");
    EXPECT_EQ(read_key(), pc::key_left);
    EXPECT_FALSE(pc::bios_buffer_has_key());
}

TEST_F(LessonTest, ShiftF10AsksOnceAndReachesTheCaller) {
    int asked = 0;
    // The question is raised inside read_key through the hook, and the key is still handed back
    // afterwards, so callers see it as well.
    hooks().exit_question = [&] { ++asked; };
    play("S-F10");
    EXPECT_EQ(read_key(), pc::key_shift_f10);
    EXPECT_EQ(asked, 1);
}

TEST_F(LessonTest, InReplayTheReplayKeyComesAndTheKeyboardWaits) {
    int asked = 0;
    hooks().exit_question = [&] { ++asked; };
    // A nonzero replay_target marks a replay. read_key then answers with replay_key and the key
    // prompt answers with Space, neither taking the waiting key, so the exit question is not
    // raised.
    state.editor.replay_target = 5;
    state.replay_key = pc::key_f10;
    pc::bios_push_key(0x5D00);  // Shift-F10 waiting
    EXPECT_EQ(read_key(), pc::key_f10);
    EXPECT_EQ(key_prompt_wait(screen, 0, 0), pc::key_space);
    EXPECT_TRUE(pc::bios_buffer_has_key());
    EXPECT_EQ(asked, 0);
}

TEST_F(LessonTest, ClosingTheWindowEndsWriterWhenNothingCanBeSaved) {
    state.saving_disabled = true;
    // With saving disabled this call has to return, since it runs in the test process itself,
    // outside the exit check.
    writer_exit_question(lesson);  // Shift-F10 typed: nothing happens
    // The block runs in a child process. Exit code 0 shows that read_key ended the program from
    // within; code 7 would mean the close request came back as an ordinary key.
    EXPECT_EXIT(
        {
            pc::backend_request_close();
            if (read_key() == pc::key_shift_f10) std::_Exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(LessonTest, ALessonThatCannotRunStopsAfterAKey) {
    hooks().exit_question = [] { std::_Exit(9); };  // the key must not ask
    play("S-F10");
    // Code 1 comes from lesson_stop itself, while 9 would show that its key wait had raised the
    // exit question. The child's output can be checked here because the trace is a file.
    EXPECT_EXIT(lesson_stop("No *.thm files!"), ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(has(trace(), "console \"No *.thm files!\"\nexit 1\n")) << trace();
}

TEST_F(LessonTest, MessagesAfterNoWaitStandTogetherAtTheNextWait) {
    // The first three messages open without a wait, so the first Space is read at "Four", with all
    // four windows on the screen. That Space takes away "Four" alone, and "Five" then waits for
    // the second one.
    state.no_wait_count = 3;
    load_script({"One", "Two", "Three", "Four", "", "Five", "", "//end"});
    play("snap:four Space snap:five Space");
    EXPECT_EQ(lesson_run(lesson), 0);
    const std::string four = snap("four");
    for (const char* text : {"\"One\"", "\"Two\"", "\"Three\"", "\"Four\""})
        EXPECT_TRUE(has(four, text)) << text << "\n" << four;
    // The wait closes the pending message (Four) and what came after it.
    const std::string five = snap("five");
    EXPECT_TRUE(has(five, "\"Three\"") && has(five, "\"Five\"") && !has(five, "\"Four\"")) << five;
}

TEST_F(LessonTest, HelpShowsOnF1WithTheAnswerAndTheWaitGoesOn) {
    list_entry_set(state.answer, "pizza");
    load_script({"?%s is good to eat.", "Hello", "", "//end"});
    // The first Space closes the help and the second ends the wait of "Hello", so the "back"
    // picture is taken between them. The answer is put in for %s and capitalised because it starts
    // the sentence.
    play("F1 snap:help Space snap:back Space");
    lesson_run(lesson);
    EXPECT_TRUE(has(snap("help"), "bg=0 fg=12\n  \"Pizza is good to eat.\"")) << snap("help");
    EXPECT_FALSE(has(snap("back"), "good to eat")) << snap("back");
    EXPECT_TRUE(has(snap("back"), "\"Hello\"")) << snap("back");
}

TEST_F(LessonTest, HelpLinesFromTheThemeAndEmptyHelp) {
    load_theme({"My Theme", "?theme help", "?whole line, first character kept"});
    text_file_next_line(state.theme);  // as the chooser leaves it, on line 2
    lesson_help_line(lesson, "?//theme");
    EXPECT_EQ(state.current_help, "?whole line, first character kept");
    lesson_help_line(lesson, "?");
    EXPECT_EQ(state.current_help, "");
    lesson_help_line(lesson, "?//theme");  // the theme has run out
    EXPECT_EQ(state.current_help, "");
}

TEST_F(LessonTest, OrganizingPutsTheTopicSentenceIntoMessagesOnly) {
    list_entry_set(state.answer, "pizza");
    list_entry_set(state.lists.notepad[0], "pizza is the best food");
    EXPECT_EQ(lesson_format(lesson, "About %s.", true), "About pizza.");
    // The heading sets the organizing flag, and from then on messages (third argument true) take
    // notepad entry 0 for %s. Help text (false) keeps the chosen answer, hence "Pizza" in the last
    // check.
    lesson_heading(lesson, "Organizing");
    EXPECT_TRUE(state.organizing);
    EXPECT_EQ(lesson_format(lesson, "About %s.", true), "About pizza is the best food.");
    EXPECT_EQ(lesson_format(lesson, "%s. Help.", false), "Pizza. Help.");
}

TEST_F(LessonTest, TheFKeyWaitEndsOnSpaceOnly) {
    int topic = 0, list = 0, asked = 0;
    hooks().topic_view = [&] { ++topic; };
    hooks().f3_action = [&] { ++list; };
    hooks().exit_question = [&] { ++asked; };
    lesson_help_line(lesson, "?Wait help");
    // The typed x and Enter have no effect, and F2, Shift-F10 and F3 each call their hook once
    // without ending the wait. After F1 the first Space only closes the help; the second one ends
    // the wait.
    play("\"x\" F2 S-F10 Enter F3 F1 snap:help Space Space");
    lesson_fkey_wait(lesson);
    EXPECT_EQ(topic, 1);
    EXPECT_EQ(list, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(has(snap("help"), "bg=0 fg=12\n  \"Wait help\"")) << snap("help");
}

TEST_F(LessonTest, ACloseForgetsTheHandlesItFreed) {
    // Handles count from 1, so these are 1 to 5, and 0 in a field means no window.
    for (int i = 0; i < 5; ++i) window_open(table);
    state.windows.f1_label = 1;
    state.windows.title = 3;
    state.windows.topic_label = 4;
    state.windows.topic_box = 5;
    state.editor.topic_window = 5;
    lesson_close_from(lesson, 0);  // nothing: a forgotten handle closes no window
    EXPECT_EQ(table.window_count(), 5);
    // Praise closes the title window and those opened after it, handles 3 to 5, then opens its own
    // window in the freed handle 3. Fields still holding 4 or 5 must be cleared, or a later close
    // could hit whichever window gets those numbers next. Handle 1 lies below and is kept.
    lesson_praise(lesson, Praise::so_far_so_good);
    EXPECT_EQ(state.windows.title, 3);  // the praise window took the title's handle
    EXPECT_EQ(state.windows.topic_label, 0);
    EXPECT_EQ(state.windows.topic_box, 0);
    EXPECT_EQ(state.editor.topic_window, 0);
    EXPECT_EQ(state.windows.f1_label, 1);
    const TextWindow* praise = table.window(3);
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->lines.at(0).view(), "So far so good!");
    EXPECT_EQ(praise->indent, 12);
    ASSERT_EQ(praise->pictures.size(), 1u);
}

TEST_F(LessonTest, AReplayRunsWithoutKeysToTheSavedStep) {
    load_script(
        {"//title", "T", "", "//sections", "A", "", "//A", "One", "Two", "Three", "", "//end"});
    const WindowHandle wait = window_open(table);
    window_add_text_copy(table, wait, "W\\A\\I\\T");
    window_show(table, wait, 2, 6, 1, 15, 0);
    state.windows.wait = wait;
    state.editor.replay_target = 6;
    play("snap:handed Space Space");
    lesson_run(lesson);
    const std::string handed = snap("handed");
    EXPECT_TRUE(has(handed, "\"Two\"")) << handed;  // the first key read is line 10's wait
    EXPECT_FALSE(has(handed, "\"W\"")) << handed;
    const std::vector<std::string> steps = trace_lines("step");
    const std::vector<std::string> expected{"step 1 1", "step 2 4",  "step 3 7",  "step 4 8",
                                            "step 5 9", "step 6 10", "step 7 11", "step 8 12"};
    EXPECT_EQ(steps, expected);
    const std::vector<std::string> around_the_end{"step 5 9", "replay end 6", "step 6 10"};
    std::vector<std::string> in_order;
    for (const std::string& line : trace_lines(""))
        if (line.rfind("step", 0) == 0 || line.rfind("replay", 0) == 0) in_order.push_back(line);
    // Indexes 0 to 3 are steps 1 to 4, so this slice shows that the replay ends after step 5 and
    // before step 6 is recorded.
    EXPECT_EQ(std::vector<std::string>(in_order.begin() + 4, in_order.begin() + 7), around_the_end);
    EXPECT_EQ(state.editor.replay_target, 0);
}

// The demo lesson up to its heading "Topic Sentence", then "end": both
// praise windows have closed the title window and what followed it.
class DemoToTopicSentence : public DemoLessonTest {
  protected:
    void SetUp() override {
        DemoLessonTest::SetUp();
        std::vector<std::string> lines;
        // The lines are copied into strings first because load_script refills the same
        // state.script they are read from. The copy stops at 41 lines or at the end of the script,
        // whichever comes first.
        for (const char* line = text_file_rewind(state.script); line && lines.size() < 41;
             line = text_file_next_line(state.script))
            lines.emplace_back(line);
        lines.emplace_back("//end");
        load_script(lines);
        state.saving_disabled = true;
    }
};

TEST_F(DemoToTopicSentence, F2AndF3StillWorkAfterThePraise) {
    play(
        "Space Space Space Space Enter \"dolphins\" Enter Space F2 snap:topic Space"
        " \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter \"e\" Enter F10");
    lesson_run(lesson);
    EXPECT_TRUE(has(snap("topic"), "title \"Topic Chosen\"\n  \"My Favorite Animal\"\n"))
        << snap("topic");
    // The second half works on the state the run left behind, so the F3 box must still have a
    // handle after the praise windows closed others.
    ASSERT_NE(state.windows.f3_box, 0);
    // Space closes the topic view and F10 closes the list; the last Space ends the wait itself.
    play("F2 snap:topic2 Space F3 snap:list F10 Space");
    lesson_fkey_wait(lesson);
    EXPECT_TRUE(has(snap("topic2"), "title \"Topic Chosen\"")) << snap("topic2");
    const std::string list = snap("list");
    EXPECT_TRUE(has(list, "title \"My Pre-Writing List\"")) << list;
    EXPECT_TRUE(has(list, "\"Good\"")) << list;
}

}  // namespace
}  // namespace zesta
