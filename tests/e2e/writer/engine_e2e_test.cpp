// The start-up and the lesson engine seen from outside: writer run headless
// on copies of the demo lesson and on small scripts of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/writer/writer_run.h"

namespace {

using e2e::has;
using e2e::WriterLesson;

// A lesson with a title and a Sections list of two names, then the lines.
std::vector<std::string> small_script(std::vector<std::string> body) {
    std::vector<std::string> script{"//title",    "A Small Lesson", "", "//sections",
                                    "First Part", "Second Part",    ""};
    script.insert(script.end(), body.begin(), body.end());
    return script;
}

TEST(WriterStartUp, TheFirstWaitShowsTheLabelsSectionsTitleAndWelcome) {
    WriterLesson lesson;
    // The one Space gets past the glove, and the snapshot is then taken at the welcome's wait.
    auto result = lesson.run("Space snap:a");
    EXPECT_EQ(result.status(), 3) << result.run.err;  // the script ends at the first wait
    const std::string dump = result.snap("a");
    EXPECT_TRUE(has(dump, "  \"    F1 Help \"\n  frame raised\n  picture question.def\n")) << dump;
    // One unbroken string, so the names must come in this order with nothing between them, and the
    // mark must follow the last name.
    EXPECT_TRUE(has(dump,
                    "  title \"Sections\"\n  \"Getting Started\"\n  \"Choosing a Topic\"\n"
                    "  \"Collecting Ideas\"\n  \"Topic Sentence\"\n  \"Body Sentences\"\n"
                    "  \"Closing Sentence\"\n  \"Organizing\"\n  \"Finishing Up\"\n"
                    "  marked \"Getting Started\" colour 4\n"))
        << dump;
    EXPECT_TRUE(has(dump, "  \"Writing a Paragraph\"\n")) << dump;
    EXPECT_TRUE(has(dump, "bg=4 fg=15\n  \"Welcome to Zesta! Today you are going\"\n")) << dump;
    // The index tests take this label as the sign that saving is on.
    EXPECT_TRUE(has(dump, "bg=1 fg=14\n  \" Shift-F10 Save & Exit \"\n")) << dump;
    // Steps carry script line numbers, and lines read as part of a step have none of their own:
    // the jump from 4 to 14 leaves room for the eight section names.
    EXPECT_EQ(result.step_lines(), (std::vector<int>{1, 4, 14, 16, 17, 18, 19}));
}

TEST(WriterStartUp, AMissingFileEndsWithTheTroubleMessage) {
    for (const std::string name : {"PRINTER.CFG", "title", "PARAGRAF.LSN", "DIRECTOR.CFG"}) {
        WriterLesson lesson;
        lesson.remove(name);
        auto result = lesson.run("Space Space");
        // Status 1 tells the failed start from status 3, a run whose keys merely ran out.
        EXPECT_EQ(result.status(), 1) << name;
        // The full stop right after the name makes sure that the whole name is printed.
        EXPECT_TRUE(has(result.trace(), "console \"Trouble with file " + name + ".")) << name;
    }
}

TEST(WriterEngine, HelpOnF1AtAMessageWaitAndTheWaitGoesOn) {
    WriterLesson lesson;
    // The glove, the welcome; then line 19's message waits with line 20's help.
    auto result = lesson.run("Space Space F1 snap:help Space snap:back");
    const std::string help = result.snap("help");
    EXPECT_TRUE(has(help, "bg=0 fg=12\n  \"A paragraph has three parts")) << help;
    const std::string back = result.snap("back");
    EXPECT_FALSE(has(back, "A paragraph has three parts")) << back;
    EXPECT_TRUE(has(back, "A paragraph is a group")) << back;
}

TEST(WriterEngine, ShiftF10AndNAtAMessageWaitKeepsTheMessage) {
    WriterLesson lesson;
    auto result = lesson.run("Space S-F10 snap:asked \"n\" snap:after");
    EXPECT_TRUE(has(result.snap("asked"), "Are you sure that you want to exit now? (Y/N)"))
        << result.snap("asked");
    EXPECT_TRUE(has(result.snap("after"), "Welcome to Zesta!")) << result.snap("after");
    // A beep would mean that the "n" was refused as an answer.
    EXPECT_FALSE(has(result.trace(), "beep")) << result.trace();
    EXPECT_FALSE(has(result.snap("after"), "Are you sure")) << result.snap("after");
}

TEST(WriterEngine, TwoEmptyLinesAfterAMessageWaitOnce) {
    WriterLesson lesson;
    lesson.write_script(small_script({"//First Part", "One", "", "", "Two", "", "//end"}));
    // The first Space is for the glove, the second for "One", the third for "Two". If the second
    // empty line waited as well, the snapshot would come too early and the keys would run out
    // before the end, with status 3 instead of 0.
    auto result = lesson.run("Space Space snap:two Space");
    EXPECT_TRUE(has(result.snap("two"), "\"Two\"")) << result.snap("two");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(has(result.trace(), "exit 0\n"));
}

TEST(WriterEngine, AHeadingOutsideTheSectionsMarksNothingButRaisesTheColour) {
    WriterLesson lesson;
    lesson.write_script(small_script({"//Somewhere Else", "Hello", "", "//end"}));
    auto result = lesson.run("Space snap:a Space");
    const std::string dump = result.snap("a");
    EXPECT_FALSE(has(dump, "marked")) << dump;
    // Background 4 is also what the demo's welcome has under its first section, so the unlisted
    // heading counts for the colour like a listed one.
    EXPECT_TRUE(has(dump, "bg=4 fg=15\n  \"Hello\"\n")) << dump;
    EXPECT_EQ(result.status(), 0);
}

TEST(WriterEngine, GotoLoopWithoutASelectionGoesOn) {
    WriterLesson lesson;
    // The first goto looks forward to the label and the second back to it, and the script does
    // without a title or sections.
    lesson.write_script({"//goto loop", "//loop", "Hello", "//goto loop", "", "//end"});
    auto result = lesson.run("Space Space");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_EQ(result.step_lines(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(WriterStartUp, LfLineEndsReadAsCrLf) {
    WriterLesson crlf, lf;
    for (const std::string name : {"title", "PARAGRAF.LSN", "DIRECTOR.CFG", "PRINTER.CFG",
                                   "wp.cfg", "food.thm", "friend.thm", "games.thm"})
        lf.write_lines(name, lf.lines(name), true);
    // The chooser, then the question of food.thm (an LF theme).
    const std::string keys =
        "Space snap:a Space Space snap:b Space Space snap:chooser Down Down Enter snap:question";
    // The untouched copy gives the expected screens, so the test needs no texts of its own for
    // them.
    auto expected = crlf.run(keys);
    auto result = lf.run(keys);
    for (const std::string snap : {"a", "b", "chooser", "question"}) {
        // Two missing snapshots would compare equal, so each must first be shown to exist.
        EXPECT_FALSE(expected.snap(snap).empty()) << snap;
        EXPECT_EQ(result.snap(snap), expected.snap(snap)) << snap;
    }
    // Equal screens alone don't prove that the keys got as far as the theme's question.
    EXPECT_TRUE(has(result.snap("question"), "\"What is your favorite food?\""));
    // Equal steps show that the line ends neither add nor drop a script line.
    EXPECT_EQ(result.steps(), expected.steps());
    EXPECT_EQ(result.status(), expected.status());
}

}  // namespace
