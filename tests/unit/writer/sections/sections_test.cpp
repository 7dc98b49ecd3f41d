// The topic and pre-writing sections in-process: F2 and F3 from the F-key
// wait over a small lesson, the F3 box for editing and for viewing, and
// replays of the demo lesson that hand over inside the chooser's and the
// list editor's steps.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "lib/window/window_draw.h"
#include "tests/unit/writer/engine/lesson_fixture.h"
#include "writer/engine.h"
#include "writer/sections/overlays.h"

namespace zesta {
namespace {

// Through "pre 1" with one theme prompt and a help line, to "end".
class SmallLesson : public LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        load_script({"//title", "T", "", "//sections", "A", "B", "", "//response after choice",
                     "//pre box title", "My List", "//pre 1", "More ideas?", "?free help",
                     "?wait help", "//end"});
        load_theme({"My Pets", "?chooser help", "Which pet?", "?answer help", "What colour?",
                    "?colour help", "", "after"});
        text_file_next_line(state.theme);  // where the chooser leaves a theme
        state.saving_disabled = true;      // Shift-F10 asks nothing
        play("\"cats\" Enter \"black\" Enter F10");
        lesson_run(lesson);
    }

    // The dump block of the window whose header or lines hold text.
    std::string block_with(const std::string& dump, const std::string& text) {
        const std::size_t at = dump.find(text);
        if (at == std::string::npos) return "";
        const std::size_t start = dump.rfind("window ", at);
        const std::size_t end = dump.find("\nwindow ", at);
        return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
};

TEST_F(SmallLesson, F2AndF3FromTheFKeyWait) {
    const int16_t count = state.line_count, steps = state.list_step_count;
    play(
        "F1 snap:help Space F2 snap:topic Space F3 snap:f3 F2 F3 \"white\" F10 snap:after"
        " S-F10 \"x\" Space");
    lesson_fkey_wait(lesson);
    EXPECT_TRUE(has(snap("help"), "bg=0 fg=12\n  \"wait help\"")) << snap("help");
    EXPECT_TRUE(has(snap("topic"), "bg=9 fg=15\n  title \"Topic Chosen\"\n  \"My Pets\"\n"))
        << snap("topic");

    const std::string f3 = snap("f3");
    // The F3 box spans the screen (indent 79) over eleven rows; neither it nor
    // its scroll bar frame gets the bright frame of pop-ups.
    const std::string box = block_with(f3, "title \"My List\"");
    ASSERT_FALSE(box.empty()) << f3;
    TextWindow* f3_box = table.window(state.windows.f3_box);
    ASSERT_NE(f3_box, nullptr);
    EXPECT_EQ(f3_box->rows, 11);
    EXPECT_EQ(f3_box->indent, 79);
    EXPECT_FALSE(has(box, "frame bright")) << box;
    EXPECT_TRUE(has(box, "  row 0 \"black\"\n  row 1 \"\"\n")) << box;
    const std::string frame = block_with(f3, "  bar ");
    EXPECT_FALSE(has(frame, "frame bright")) << frame;
    EXPECT_TRUE(has(f3, "\"Use words or phrases to express an idea")) << f3;
    const std::string entry = block_with(f3, "  cursor ");
    // Popped up across the screen in the middle, below the F3 box.
    EXPECT_TRUE(has(entry, " 0,222,639,256 bg=0 fg=15\n")) << entry;

    EXPECT_EQ(trace_lines("beep ").size(), 2u);  // F2 and F3 inside the list
    const std::string after = snap("after");
    EXPECT_FALSE(has(after, "My List")) << after;
    EXPECT_EQ(list_entry_text(state.lists.prewriting[1]), "white");
    EXPECT_EQ(state.line_count, count + 1);
    EXPECT_EQ(state.list_step_count, steps + 1);
    EXPECT_EQ(state.editor.overlay_open, 0);
    EXPECT_EQ(state.editor.list_editing, 0);
}

TEST_F(SmallLesson, AfterTheWritingLoopF3OnlyShowsTheList) {
    state.writing_over = true;
    state.current_entry = 0;
    play("F3 snap:view Up F10 snap:after Space");
    lesson_fkey_wait(lesson);
    const std::string view = snap("view");
    EXPECT_TRUE(has(view, "\"Press F10 when done viewing pre-writing list.")) << view;
    EXPECT_FALSE(has(view, "cursor")) << view;
    EXPECT_TRUE(has(view, " mark 0\n")) << view;
    EXPECT_EQ(trace_lines("beep "), (std::vector<std::string>{"beep 550 200"}));
    EXPECT_FALSE(has(snap("after"), "My List"));
}

TEST_F(LessonTest, F2AndF3BeforeTheirBoxesDoNothing) {
    const int windows = table.window_count();
    topic_view(lesson);
    f3_action(lesson);
    EXPECT_EQ(table.window_count(), windows);
    EXPECT_EQ(state.line_count, 0);
    EXPECT_EQ(state.editor.overlay_open, 0);
}

// The demo lesson in the fixture's folder, resumed as a work file would
// set it: theme index, texts and the counts of the whole walk.
class DemoReplay : public DemoLessonTest {
  protected:
    // The lesson ends with the script after the pre-writing list (the
    // heading of line 41), before the theme messages wait for keys.
    void SetUp() override {
        DemoLessonTest::SetUp();
        std::ifstream in("PARAGRAF.LSN", std::ios::binary);
        std::string kept, line;
        for (int number = 1; number <= 41 && std::getline(in, line); ++number) kept += line + "\n";
        in.close();
        std::ofstream("PARAGRAF.LSN", std::ios::binary | std::ios::trunc) << kept;
        text_file_free(state.script);
        text_file_load(state.script, "PARAGRAF.LSN");
    }
};

TEST_F(DemoReplay, TheChooserTakesTheSavedThemeAndTheAnswerStands) {
    state.editor.replay_target = 19;
    state.theme_index = 2;
    list_entry_set(state.answer, "pizza");
    // The first key is read at line 35's wait; five answers and F10 then
    // end the list, and the script cut after it.
    play("snap:handed Space \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter \"e\" Enter F10");
    lesson_run(lesson);
    EXPECT_TRUE(has(snap("handed"), "\"Before you write, collect some ideas about pizza.\""))
        << snap("handed");
    EXPECT_TRUE(has(trace(), "\"What is your favorite food?\"")) << trace();
    const std::string steps = trace();
    EXPECT_TRUE(has(steps, "step 18 32\nreplay end 19\nstep 19 33\n")) << steps;
}

TEST_F(DemoReplay, TheListEditorWalksToTheSavedStep) {
    state.editor.replay_target = 31;
    state.theme_index = 0;
    list_entry_set(state.answer, "dolphins");
    for (int i = 0; i < 7; ++i)
        list_entry_set(state.lists.prewriting[static_cast<std::size_t>(i)], "idea");
    state.resume.list_step_count = 3;
    // Saved before any selection: the selected item's place holds the entry
    // the list was on; the replay hands over there, and it is 0 again.
    state.resume.selected_item = state.selected_item = 7;
    play("snap:handed F10");
    lesson_run(lesson);
    EXPECT_EQ(state.selected_item, 0);
    const std::string handed = snap("handed");
    EXPECT_TRUE(has(handed, " mark 7\n")) << handed;
    EXPECT_TRUE(has(handed, "cursor 0")) << handed;
    EXPECT_TRUE(has(trace(), "replay end 31\n")) << trace();
}

}  // namespace
}  // namespace zesta
