// The writing loop and the Paragraph Draft seen from outside: the built
// writer walked through the demo lesson (and fixtures made from it) past
// the pre-writing list into the writing sections, the pick screen and the
// organizing pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/writer/writer_run.h"

namespace {

using e2e::has;
using e2e::keys_to;
using e2e::WalkPoint;
using e2e::WriterLesson;

// From line 42: the three theme messages, the completion, the topic sentence.
const std::string to_the_loop =
    keys_to(WalkPoint::ideas) + " Space Space Space Enter \"Dolphins are great.\" Enter";
constexpr const char* f10_line = "Press F10 to end Writing.";

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(WritingLoop, F10EndsTheLoopOnceTheNotepadHoldsMoreThanPresRequiredEntries) {
    WriterLesson lesson;
    auto result = lesson.run(to_the_loop +
                             " snap:pass1 Enter snap:pair1 \"B one.\" Enter"
                             " Enter \"B two.\" Enter"
                             " snap:pass3 F10 Enter \"B three.\" Enter"
                             " snap:pass4 Enter \"B four.\" Enter F10"
                             " snap:conclusion F1 snap:conclusion_help Space \"So dolphins.\" Enter"
                             " snap:pick F2 snap:f2 Space F3 snap:f3 F10 F4 snap:f4 F10"
                             " Enter F10 snap:few Space Enter Enter snap:three BS snap:bs1 BS snap:bs2 Enter Enter F10"
                             " Space snap:display");
    EXPECT_EQ(result.status(), 3) << result.run.err;
    const std::string pass1 = result.snap("pass1");
    EXPECT_TRUE(has(pass1, "title \"My Pre-Writing List\"")) << pass1;
    EXPECT_FALSE(has(pass1, f10_line)) << pass1;
    const std::string pair1 = result.snap("pair1");
    EXPECT_TRUE(has(pair1, "\"Write a sentence that describes how your animal\"")) << pair1;
    EXPECT_TRUE(has(pair1, "  \"a\"\n  frame raised\n  picture pointer.def\n")) << pair1;
    // Topic and two body sentences: no F10 yet, and F10 does not even beep.
    EXPECT_FALSE(has(result.snap("pass3"), f10_line)) << result.snap("pass3");
    EXPECT_TRUE(result.trace_lines("beep").empty()) << result.trace();
    EXPECT_EQ(count_of(result.snap("pass4"), f10_line), 2) << result.snap("pass4");

    const std::string conclusion = result.snap("conclusion");
    for (const char* label : {"\" F2 Topic \"", "\" F3 Pre-Writing \"", "\" F4 Writing \"", "\"Good!\""})
        EXPECT_TRUE(has(conclusion, label)) << label << "\n" << conclusion;
    EXPECT_TRUE(has(result.snap("conclusion_help"), "\"Sample concluding sentence:")) << result.snap("conclusion_help");
    EXPECT_TRUE(has(result.trace(), "\"Good!\""));

    // The pick screen: F2, F3 (for viewing now) and F4 work.
    EXPECT_TRUE(has(result.snap("f2"), "title \"Topic Chosen\"")) << result.snap("f2");
    EXPECT_TRUE(has(result.snap("f3"), "Press F10 when done viewing")) << result.snap("f3");
    EXPECT_TRUE(has(result.snap("f4"), "Press F10 when you are done.")) << result.snap("f4");
    // One pick and the conclusion are too few; two picks are enough.
    EXPECT_TRUE(has(result.snap("few"), "bg=0 fg=12\n  \"You have to pick at least three")) << result.snap("few");
    // Picks go in after the highlighted sentence; Backspace takes the last ones out.
    EXPECT_TRUE(has(result.snap("three"), "  row 3 \"B three.\"\n  row 4 \"So dolphins.\"\n")) << result.snap("three");
    EXPECT_TRUE(has(result.snap("bs1"), "  row 2 \"B two.\"\n  row 3 \"So dolphins.\"\n")) << result.snap("bs1");
    EXPECT_TRUE(has(result.snap("bs2"), "  row 1 \"B one.\"\n  row 2 \"So dolphins.\"\n")) << result.snap("bs2");
    const std::string display = result.snap("display");
    EXPECT_TRUE(has(display, "title \"Paragraph Draft\"")) << display;
    EXPECT_TRUE(has(display, "\"Dolphins are great.  B one.  B four.  B two.  So")) << display;
}

TEST(WritingLoop, TheBodyBlocksLastPairServesTheIdeasBeyondIt) {
    WriterLesson lesson;
    lesson.use_fixture("three-pairs");
    auto result = lesson.run(to_the_loop +
                             " F3 snap:f3 F10 Enter F1 snap:help1 Space \"B1.\" Enter"
                             " Enter \"B2.\" Enter"
                             " Enter snap:pass3 \"B3.\" Enter"
                             " Enter snap:pass4 \"B4.\" Enter"
                             " Enter snap:pass5 \"B5.\" Enter"
                             " snap:conclusion F1 snap:conclusion_help");
    EXPECT_TRUE(has(result.snap("help1"), "\"Help one: its fur and its eyes.\"")) << result.snap("help1");
    EXPECT_TRUE(has(result.snap("f3"), "\"Use words or phrases to express an idea")) << result.snap("f3");
    for (const char* name : {"pass3", "pass4", "pass5"})
        EXPECT_TRUE(has(result.snap(name), "\"Pair three: tell your reader more about dolphins.\""))
            << name << "\n" << result.snap(name);
    // Every idea used: "select write" reads no key, "Good!" follows.
    EXPECT_TRUE(has(result.snap("conclusion"), "\"Good!\"")) << result.snap("conclusion");
    EXPECT_TRUE(has(result.snap("conclusion_help"), "\"Sample concluding sentence:\"")) << result.snap("conclusion_help");
}

TEST(WritingLoop, AFullNotepadEndsTheLoopWithoutF10) {
    WriterLesson lesson;
    std::string keys = to_the_loop + " Enter \"Same idea.\" Enter";
    for (int i = 1; i < 18; ++i) keys += " Up Enter \"Same idea.\" Enter";
    keys += " snap:conclusion F1 snap:conclusion_help Space \"End.\" Enter";
    // All 18 body sentences into the draft; from the 11th pick the draft
    // holds more than 12 and a reminder waits for a key.
    for (int picked = 1; picked <= 18; ++picked) {
        keys += " Enter";
        if (picked == 11) keys += " snap:remind";
        if (picked >= 11) keys += " Space";
    }
    auto result = lesson.run(keys + " Space F5 snap:full");
    EXPECT_TRUE(has(result.snap("conclusion"), "\"Good!\"")) << result.snap("conclusion");
    EXPECT_TRUE(has(result.snap("conclusion_help"), "\"Sample concluding sentence:\"")) << result.snap("conclusion_help");
    EXPECT_TRUE(has(result.snap("remind"), "\"Now bring the body of your paragraph to a close.\"")) << result.snap("remind");
    EXPECT_EQ(count_of(result.trace(), "\"Now bring the body of your paragraph to a close.\""), 8);
    EXPECT_TRUE(has(result.snap("full"), "bg=0 fg=12\n  \"No more lines can be added.\"")) << result.snap("full");
}

TEST(PickScreen, WithoutATopicSentencePickAllStartsWithEntryZero) {
    WriterLesson lesson;
    lesson.use_fixture("no-topic");
    std::string keys = keys_to(WalkPoint::ideas) + " Space Space Space Enter";
    // The topic prompt is still up: the first sentence waits for it.
    keys += " Enter Space \"B1.\" Enter Enter \"B2.\" Enter Enter \"B3.\" Enter Enter \"B4.\" Enter F10";
    auto result = lesson.run(keys + " Space snap:pick");
    const std::string pick = result.snap("pick");
    EXPECT_TRUE(has(pick, "title \"Paragraph Notepad\"\n  shown 0-0 mark 0\n  row 0 \"B1.\"\n")) << pick;
}

TEST(PickScreen, PickTakesOneSentenceAndAPlainWriteItsScriptPrompt) {
    WriterLesson lesson;
    lesson.use_fixture("organizing");
    auto result = lesson.run(
        "Space Space Enter \"dolphins\" Enter \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter"
        " \"e\" Enter F10 \"Topic.\" Enter"
        " Enter \"B1.\" Enter Enter \"B2.\" Enter Enter \"B3.\" Enter F10"
        " snap:plain F1 snap:plain_help Space \"B4.\" Enter \"End.\" Enter"
        " Enter snap:after_pick");
    EXPECT_TRUE(has(result.snap("plain"), "\"Plain write prompt: one more sentence about dolphins.\""))
        << result.snap("plain");
    EXPECT_TRUE(has(result.snap("plain_help"), "\"Plain write help from the script.\"")) << result.snap("plain_help");
    // One Enter ended "pick": the next message and "pick all" follow.
    const std::string after = result.snap("after_pick");
    EXPECT_TRUE(has(after, "\"Use arrow keys to move the highlight; press ENTER to move the text\"")) << after;
    EXPECT_TRUE(has(after, "  row 0 \"Topic.\"\n  row 1 \"B1.\"\n  row 2 \"End.\"\n")) << after;
}

// Three body sentences, the conclusion, three picks: the Paragraph Draft's
// display, before the first page.
const std::string to_the_pages =
    to_the_loop +
    " Enter \"B one.\" Enter Enter \"B two.\" Enter Enter \"B three.\" Enter F10"
    " \"So dolphins.\" Enter Enter Enter Enter F10";

// The `step C` counts of the trace's steps on script line `line`, in order.
std::vector<int> counts_on_line(const e2e::WriterResult& result, int line) {
    std::vector<int> counts;
    for (const e2e::Step& step : result.steps())
        if (step.line == line) counts.push_back(step.count);
    return counts;
}

TEST(OrganizingPages, F9OnTheThirdPageBringsBackTheSecondAsItFirstWas) {
    WriterLesson lesson;
    // Esc ends the display without a page command.
    auto result = lesson.run(to_the_pages + " Esc F10 snap:p2 F1 snap:p2_help Space F10 snap:p3"
                             " F9 snap:p2_again F1 snap:p2_help_again");
    const std::string instruction =
        "bg=4 fg=15\n"
        "  \"Are your sentences in the best order? The topic\"\n"
        "  \"sentence comes first and the concluding sentence\"\n"
        "  \"comes last. To move a sentence, press F7.\"\n";
    const std::string help =
        "  \"F7 Move: choose a sentence with the arrow keys and press ENTER, then move it\"\n"
        "  \"up or down with the arrow keys and press ENTER again. F9 goes back a page.\"\n";
    EXPECT_TRUE(has(result.snap("p3"), "\"Could your paragraph use more details?")) << result.snap("p3");
    for (const char* name : {"p2", "p2_again"})
        EXPECT_TRUE(has(result.snap(name), instruction)) << name << "\n" << result.snap(name);
    for (const char* name : {"p2_help", "p2_help_again"})
        EXPECT_TRUE(has(result.snap(name), help)) << name << "\n" << result.snap(name);
    // The second page's lines (instruction, help, "//edit paragraph") ran
    // twice with the same step count each time.
    for (int line : {71, 72, 73}) {
        const std::vector<int> counts = counts_on_line(result, line);
        ASSERT_EQ(counts.size(), 2u) << "line " << line << "\n" << result.trace();
        EXPECT_EQ(counts[0], counts[1]) << "line " << line;
    }
}

TEST(OrganizingPages, F9AcrossAHeadingGivesThePageItsFirstMarkColourAndHelp) {
    WriterLesson lesson;
    lesson.use_fixture("organizing");
    // The headings' colours run 4, 5, 6 and 4 again for the fourth,
    // "Checking", which lies between the first and the second page.
    auto result = lesson.run(
        "Space Space Enter \"dolphins\" Enter \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter"
        " \"e\" Enter F10 \"Topic.\" Enter"
        " Enter \"B1.\" Enter Enter \"B2.\" Enter Enter \"B3.\" Enter F10"
        " \"B4.\" Enter \"End.\" Enter"
        " Enter Enter Enter Enter Space Esc snap:p1 F10 snap:p2 F1 snap:p2_help Space"
        " F9 snap:p1_again F10 snap:p2_again F1 snap:p2_help_again");
    const std::string page_one =
        "bg=6 fg=15\n  \"Page one instruction.\"\n  \"\"\n  \"Press F10 to go on.\"\n";
    for (const char* name : {"p1", "p1_again"}) {
        EXPECT_TRUE(has(result.snap(name), "marked \"Organizing\" colour 6\n")) << name << "\n" << result.snap(name);
        EXPECT_TRUE(has(result.snap(name), page_one)) << name << "\n" << result.snap(name);
    }
    for (const char* name : {"p2", "p2_again"}) {
        EXPECT_TRUE(has(result.snap(name), "marked \"Checking\" colour 4\n")) << name << "\n" << result.snap(name);
        EXPECT_TRUE(has(result.snap(name), "bg=4 fg=15\n  \"Page two instruction.\"\n")) << name << "\n" << result.snap(name);
    }
    for (const char* name : {"p2_help", "p2_help_again"})
        EXPECT_TRUE(has(result.snap(name), "\"Checking help from the theme: look at every end mark.\"\n"))
            << name << "\n" << result.snap(name);
}

TEST(WritingLoop, AUsedIdeaCanBeChosenAgainAndStaysShaded) {
    WriterLesson lesson;
    auto result = lesson.run(to_the_loop +
                             " snap:fresh Enter \"B one.\" Enter Up snap:used Enter snap:again"
                             " \"B two.\" Enter Up snap:after");
    // The marker over a used idea has white letters, over a fresh one black.
    EXPECT_TRUE(has(result.snap("fresh"), "bg=7 fg=0\n  \"a\"\n")) << result.snap("fresh");
    const std::string again = result.snap("again");
    EXPECT_TRUE(has(again, "  \"a\"\n  frame raised\n  picture pointer.def\n")) << again;
    EXPECT_TRUE(has(again, "\"Write a sentence that describes how your animal\"")) << again;
    for (const char* name : {"used", "after"}) {
        EXPECT_TRUE(has(result.snap(name), "  row 0 \"a\" used\n  row 1 \"b\"\n")) << name << "\n" << result.snap(name);
        EXPECT_TRUE(has(result.snap(name), "bg=7 fg=15\n  \"a\"\n")) << name << "\n" << result.snap(name);
    }
}

TEST(WritingLoop, F1InTheTopicSentencesBoxShowsTheThemesSampleTopicSentence) {
    WriterLesson lesson;
    // The three theme messages and the completion lead to the topic box.
    auto result = lesson.run(keys_to(WalkPoint::ideas) + " Space Space Space Enter snap:box F1 snap:help");
    const std::string box = result.snap("box");
    EXPECT_TRUE(has(box, "\"Now write your own topic sentence about dolphins. Tell your\"")) << box;
    EXPECT_TRUE(has(box, "bg=0 fg=15\n  \"\"\n  cursor 0\n")) << box;
    EXPECT_TRUE(has(result.snap("help"), "bg=0 fg=12\n  \"Sample topic sentence:\"\n  \"\"\n  \"My favorite animal"))
        << result.snap("help");
}

// The loop ends with the notepad at 19 (the first idea chosen again and
// again); the plain "write" after it cannot add a sentence: it says so, and
// the later messages are shown as ever.
TEST(WritingLoop, APlainWriteAfterAFullLoopLeavesTheMessagesVisible) {
    WriterLesson lesson;
    lesson.use_fixture("organizing");
    std::string keys =
        "Space Space Enter \"dolphins\" Enter \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter"
        " \"e\" Enter F10 \"Topic.\" Enter Enter \"B1.\" Enter";
    for (int body = 2; body <= 18; ++body) keys += " Up Enter \"B" + std::to_string(body) + ".\" Enter";
    auto result = lesson.run(keys + " snap:full Space snap:conclusion \"End.\" Enter snap:pick");
    EXPECT_TRUE(has(result.snap("full"), "bg=0 fg=12\n  \"No more lines can be added.\""))
        << result.snap("full");
    EXPECT_TRUE(has(result.snap("conclusion"), "\"Write a concluding sentence.\""))
        << result.snap("conclusion");
    EXPECT_TRUE(has(result.snap("pick"), "\"Pick your first body sentence.\"")) << result.snap("pick");
}

}  // namespace
