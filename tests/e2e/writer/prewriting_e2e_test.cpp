// The pre-writing list seen from outside: the theme's prompts, the free
// list with its keys, the required entries and the whole walk of the demo
// lesson up to the first theme message after the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/writer/writer_run.h"

namespace {

using e2e::has;
using e2e::WriterLesson;

// The glove, the waits of lines 17 to 25, the first theme, the answer and
// the wait of line 35: the first of the five prompts of "My Favorite Animal".
const std::string to_prompts = e2e::keys_to(e2e::WalkPoint::answers);
const std::string five_answers = " \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter \"e\" Enter";
constexpr int pre_line = 38;
// The keys run out at the wait of line 42's theme message (status 3).
constexpr int keys_end_at_the_theme_message = 3;

std::string notebook_mark(int entry) { return " mark " + std::to_string(entry) + "\n"; }

TEST(PreWriting, TheWholeWalkReachesTheFirstThemeMessage) {
    WriterLesson lesson;
    auto result = lesson.run(to_prompts + five_answers + " F10");
    EXPECT_EQ(result.status(), keys_end_at_the_theme_message) << result.run.err;
    EXPECT_EQ(result.step_lines(),
              (std::vector<int>{1,  4,  14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                26, 27, 28, 31, 32, 33, 34, 35, 36, 38, 41, 42}));
    // Five prompts and one step of the list editor between lines 38 and 41.
    const std::vector<e2e::Step> steps = result.steps();
    ASSERT_EQ(steps.size(), 31u);
    for (std::size_t i = 23; i < 29; ++i) EXPECT_EQ(steps[i], (e2e::Step{int(i) + 1, 0}));
    std::vector<std::string> praise;
    for (const std::string& line : result.trace_lines("box ")) {
        for (const std::string text :
             {"\" F2 Topic \"", "\"So far so good!\"", "\" F3 Pre-Writing \"", "\"Good\""})
            if (has(line, text)) praise.push_back(text);
    }
    EXPECT_EQ(praise, (std::vector<std::string>{"\" F2 Topic \"", "\"So far so good!\"",
                                                "\" F3 Pre-Writing \"", "\"Good\""}));
    EXPECT_TRUE(has(result.trace(), "exit 3\n"));
}

TEST(PreWriting, HeadingsAndTheMessagesAfterPre) {
    // Four messages after "Topic Sentence": the three of "pre 3" do not wait.
    WriterLesson lesson;
    for (const std::string text : {"", "Four", "Three", "Two", "One"})
        lesson.insert_line("PARAGRAF.LSN", 42, text);
    auto result = lesson.run(
        "Space snap:start Space Space Space Space snap:chooser Enter "
        "\"dolphins\" Enter snap:ideas Space" +
        five_answers + " F10 snap:four");
    EXPECT_TRUE(has(result.snap("start"), "marked \"Getting Started\" colour 4"));
    EXPECT_TRUE(has(result.snap("chooser"), "marked \"Choosing a Topic\" colour 5"));
    EXPECT_TRUE(has(result.snap("ideas"), "marked \"Collecting Ideas\" colour 6"));
    const std::string four = result.snap("four");
    EXPECT_TRUE(has(four, "marked \"Topic Sentence\" colour 4")) << four;
    for (const std::string text : {"One", "Two", "Three", "Four"})
        EXPECT_TRUE(has(four, "  \"" + text + "\"\n")) << text << "\n" << four;
}

TEST(PreWriting, PromptsThenTheFreeListWithItsKeys) {
    WriterLesson lesson;
    std::string keys = to_prompts;
    const char* answers[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        keys += " snap:p" + std::to_string(i) + " \"" + answers[i] + "\" Enter";
    keys +=
        " snap:free PgDn snap:stays \"f\" Enter PgUp PgUp C-BS F10 PgUp PgDn snap:gap"
        " \"g\" F10";
    auto result = lesson.run(keys);
    for (int i = 0; i < 5; ++i) {
        const std::string dump = result.snap("p" + std::to_string(i));
        EXPECT_TRUE(has(dump, notebook_mark(i))) << i << "\n" << dump;
    }
    const std::string free = result.snap("free");
    EXPECT_TRUE(has(free, notebook_mark(5))) << free;
    EXPECT_TRUE(has(free, "\"Can you think of more ideas about dolphins?")) << free;
    EXPECT_TRUE(has(free, "cursor 0")) << free;
    EXPECT_EQ(result.snap("stays"), free);
    const std::string gap = result.snap("gap");
    EXPECT_TRUE(has(gap, notebook_mark(4))) << gap;
    EXPECT_TRUE(has(gap, "  row 4 \"\"\n  row 5 \"f\"\n")) << gap;
    // PgDn on the empty entry, then F10, PgUp and PgDn on the gap.
    EXPECT_EQ(result.trace_lines("beep ").size(), 4u) << result.trace();
    EXPECT_EQ(result.status(), keys_end_at_the_theme_message) << result.run.err;
    EXPECT_TRUE(has(result.trace(), "\"Good\"")) << result.trace();
}

TEST(PreWriting, TwentyEntriesEndTheList) {
    WriterLesson lesson;
    std::string keys = to_prompts + five_answers;
    for (int i = 0; i < 15; ++i) keys += " \"idea\" Enter";
    auto result = lesson.run(keys);
    EXPECT_EQ(result.status(), keys_end_at_the_theme_message) << result.run.err;
    EXPECT_TRUE(has(result.trace(), "\"Good\"")) << result.trace();
    EXPECT_EQ(result.steps().size(), 25u + 5 + 15);  // lines, prompts, list steps
}

TEST(PreWriting, FewerEntriesThanRequiredShowTheShortfall) {
    WriterLesson lesson;
    lesson.set_line("PARAGRAF.LSN", pre_line, "//pre 7");
    // Each time the list is short, the editor starts again on the entry
    // after the theme's prompts, wherever F10 was pressed.
    auto result = lesson.run(to_prompts + five_answers +
                             " F10 snap:short Space snap:back \"x\" Enter F10 Space snap:again"
                             " Enter \"y\" Enter F10");
    const std::string shortfall = result.snap("short");
    EXPECT_TRUE(
        has(shortfall, "bg=0 fg=12\n  \"You have to enter a total of 7 lines before you can move"))
        << shortfall;
    const std::string back = result.snap("back");
    EXPECT_FALSE(has(back, "You have to enter")) << back;
    EXPECT_TRUE(has(back, notebook_mark(5))) << back;
    const std::string again = result.snap("again");
    EXPECT_TRUE(has(again, notebook_mark(5))) << again;
    EXPECT_TRUE(has(again, "  \"x\"\n  cursor 0\n")) << again;
    EXPECT_EQ(result.status(), keys_end_at_the_theme_message) << result.run.err;
    EXPECT_TRUE(has(result.trace(), "\"Good\"")) << result.trace();
}

TEST(PreWriting, APromptThatFillsTheScreenLeavesTheListWaitingForAKey) {
    WriterLesson lesson;
    std::string prompt;
    for (int i = 0; i < 300; ++i) prompt += "more ideas ";
    lesson.set_line("PARAGRAF.LSN", pre_line + 1, prompt);
    // No row is left for the entry box: the list editor takes its keys
    // without one, and F10 still ends the list.
    auto result = lesson.run(to_prompts + five_answers + " PgUp F10");
    EXPECT_EQ(result.status(), keys_end_at_the_theme_message) << result.run.err;
    EXPECT_TRUE(has(result.trace(), "\"Good\"")) << result.run.err;
    EXPECT_EQ(result.steps().size(), 25u + 5 + 2);  // lines, prompts, list steps
}

TEST(PreWriting, F2ShowsTheTopicInAPromptAndF3WaitsForTheList) {
    WriterLesson lesson;
    auto result = lesson.run(to_prompts + " snap:before F3 snap:f3 F2 snap:topic Space \"a\"" +
                             " snap:typed");
    const std::string topic = result.snap("topic");
    EXPECT_TRUE(has(topic, "bg=9 fg=15\n  title \"Topic Chosen\"\n  \"My Favorite Animal\"\n"))
        << topic;
    EXPECT_EQ(result.snap("f3"), result.snap("before"));
    const std::string typed = result.snap("typed");
    EXPECT_FALSE(has(typed, "Topic Chosen")) << typed;
    EXPECT_TRUE(has(typed, "  \"a\"\n  cursor 1\n")) << typed;
}

// A theme of 22 prompts, then the line a "?//theme" after "pre" reads.
void write_long_theme(const WriterLesson& lesson) {
    lesson.remove_themes();
    std::vector<std::string> theme{"Many Prompts", "?help", "Question?", "?answer help"};
    for (int i = 0; i < 22; ++i) {
        theme.push_back("Prompt " + std::to_string(i + 1));
        theme.push_back("?help " + std::to_string(i + 1));
    }
    theme.push_back("");
    theme.push_back("XThe theme's help line");
    lesson.write_lines("many.thm", theme);
}

TEST(PreWriting, AtMostTwentyPromptsAndTheThemeReadsOnAfterThem) {
    for (const std::string help : {"?//theme", "?"}) {
        SCOPED_TRACE(help);
        WriterLesson lesson;
        write_long_theme(lesson);
        lesson.set_line("PARAGRAF.LSN", pre_line, "//pre 0");
        for (const std::string& line : std::vector<std::string>{"", help, "A message."})
            lesson.insert_line("PARAGRAF.LSN", 41, line);
        std::string keys = "Space Space Space Space Space Enter \"pizza\" Enter Space";
        for (int i = 0; i < 20; ++i) keys += " \"p\" Enter";
        auto result = lesson.run(keys + " F10 F1 snap:help");
        int prompts = 0;
        for (const std::string& box : result.trace_lines("box "))
            if (has(box, "\"Prompt ")) ++prompts;
        EXPECT_EQ(prompts, 20);
        EXPECT_FALSE(has(result.trace(), "Prompt 21")) << result.trace();
        const std::string dump = result.snap("help");
        if (help == "?")
            EXPECT_TRUE(has(dump, "bg=0 fg=12\n  \"\"\n")) << dump;
        else
            EXPECT_TRUE(has(dump, "bg=0 fg=12\n  \"XThe theme's help line\"\n")) << dump;
    }
}

TEST(PreWriting, F3AndF2AtTheThemeMessage) {
    WriterLesson lesson;
    auto result = lesson.run(to_prompts + five_answers +
                             " F10 snap:theme F3 snap:f3 \"f\" F10 snap:back F2 snap:topic Space"
                             " snap:after");
    const std::string f3 = result.snap("f3");
    EXPECT_TRUE(has(f3, "  title \"My Pre-Writing List\"\n")) << f3;
    EXPECT_TRUE(has(f3, notebook_mark(5))) << f3;
    EXPECT_TRUE(has(f3, "\"Use words or phrases to express an idea")) << f3;
    // The list's step is counted after line 42's.
    const std::vector<e2e::Step> steps = result.steps();
    ASSERT_GE(steps.size(), 32u);
    EXPECT_EQ(steps[30], (e2e::Step{31, 42}));
    EXPECT_EQ(steps[31], (e2e::Step{32, 0}));
    const std::string back = result.snap("back");
    EXPECT_FALSE(has(back, "My Pre-Writing List")) << back;
    EXPECT_EQ(result.snap("theme"), back);
    const std::string topic = result.snap("topic");
    EXPECT_TRUE(has(topic, "bg=9 fg=15\n  title \"Topic Chosen\"\n  \"My Favorite Animal\"\n"))
        << topic;
    EXPECT_EQ(result.snap("after"), back);
}

}  // namespace
