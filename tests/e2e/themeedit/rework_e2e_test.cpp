// zq-te reworking the demo themes, headless: every text accepted gives each
// theme back byte for byte, and what the teacher sees on the way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/e2e/themeedit/editor_run.h"

namespace {

using e2e::EditorKeys;
using e2e::EditorLesson;

// The plain demo themes in the chooser's order (entry 1 on).
const std::vector<std::string> plain_themes = {"bestday.thm", "food.thm",    "friend.thm",
                                               "games.thm",   "places.thm",  "seasons.thm",
                                               "superpow.thm"};
// Entry 0 is "New Theme", so food.thm, at index 1 of the list above, is entry 2. A plain theme
// sorted before it would shift this number.
constexpr int food_entry = 2;

// Counts the places where the part begins. The search goes on one character after each find, so
// overlapping places count too: "aa" is found twice in "aaa".
int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// The parameter is an index into plain_themes, one less than the theme's entry in the chooser.
class RoundTrip : public testing::TestWithParam<int> {};

TEST_P(RoundTrip, EveryTextAcceptedGivesTheThemeBackUnchanged) {
    EditorLesson lesson;
    const std::string& name = plain_themes[static_cast<std::size_t>(GetParam())];
    // Read before the run, because the number of prompts decides how many Enters the key script
    // needs.
    const std::string before = lesson.read(name);
    const std::vector<std::string> files = lesson.files();
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(GetParam() + 1)
                                       .rework(e2e::prompt_count_of(before))
                                       .keys("\"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_EQ(lesson.read(name), before);
    // Catches a left temporary file, and also a theme written under a second name while the old
    // one stayed in place.
    EXPECT_EQ(lesson.files(), files) << "nothing else is left";
}

// Range leaves out its end, so this gives the indices 0 to 6. A theme added to the demo needs its
// sorted place in plain_themes and a larger end here.
INSTANTIATE_TEST_SUITE_P(DemoThemes, RoundTrip, testing::Range(0, 7));

// What food's rework shows at the first field of each section, with
// Ctrl-Break (key 0) pressed at the chooser and in the first field.
TEST(Rework, SectionsMarkTheirHeadingsAndColourTheirInstructions) {
    EditorLesson lesson;
    const std::string food = lesson.read("food.thm");
    // The counts follow food's sections: 4 topic fields, 8 for four pre-writing prompts and their
    // help, 5 for the sentences and the sentence beginning, and 8 for four writing prompts and
    // their help. A wrong count would take the later snapshots in the wrong field.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .keys("key:0")
                                       .choose(food_entry)
                                       .snap("topic")
                                       .keys("key:0")
                                       .accept(4)
                                       .snap("prewriting")
                                       .accept(8)
                                       .snap("fifth")
                                       .keys("Esc")
                                       .snap("sentence")
                                       .accept(5)
                                       .snap("writing")
                                       .accept(8)
                                       .snap("done")
                                       .keys("\"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // Ctrl-Break was pressed twice on the way; neither press may have changed a text or skipped a
    // field.
    EXPECT_EQ(lesson.read("food.thm"), food);

    const std::string topic = result.snap("topic");
    // The old text is offered with the cursor at its start, not its end. Scripts that add to it
    // therefore press End first.
    EXPECT_NE(topic.find("  \"My Favorite Food\"\n  cursor 0\n"), std::string::npos) << topic;
    // The instruction window has the colour of the section's marked heading, 5 in both dumps here,
    // and the sample window keeps its own black on white.
    EXPECT_NE(topic.find("bg=5 fg=15\n  title \"Topic Title\""), std::string::npos) << topic;
    EXPECT_NE(topic.find("bg=15 fg=0\n  title \"Sample Screen\"\n  \"My Favorite Animal\"\n"),
              std::string::npos)
        << topic;
    EXPECT_NE(topic.find("marked \"Choosing a Topic\" colour 5"), std::string::npos) << topic;
    EXPECT_NE(topic.find("\"File name: food.thm\""), std::string::npos) << topic;

    // One section's first field: the snapshot, the marked heading, the colour that heading and
    // instruction share, and the instruction's title.
    struct Mark {
        const char* snap;
        const char* heading;
        int colour;
        const char* instruction;
    };
    for (const Mark& m : {Mark{"prewriting", "Collecting Ideas", 6, "Pre-Writing Prompt"},
                          Mark{"sentence", "Topic Sentence", 4, "Topic Sentence Introduction"},
                          Mark{"writing", "Body Sentences", 5, "Writing Prompt"}}) {
        // The same colour number is looked for in two places, once as the heading's mark and once
        // as the window's background, so the two cannot drift apart unnoticed.
        const std::string dump = result.snap(m.snap);
        EXPECT_NE(dump.find("marked \"" + std::string(m.heading) + "\" colour " +
                            std::to_string(m.colour)),
                  std::string::npos)
            << dump;
        EXPECT_NE(dump.find("bg=" + std::to_string(m.colour) + " fg=15\n  title \"" +
                            m.instruction + "\""),
                  std::string::npos)
            << dump;
    }
    EXPECT_NE(result.snap("fifth").find("  \"\"\n  cursor 0\n"), std::string::npos)
        << "the field after the old theme's last prompt starts empty:\n" << result.snap("fifth");
    // The student writes this sentence from an answer given earlier, so the teacher must see which
    // pre-writing prompt belongs to it.
    const std::string writing = result.snap("writing");
    EXPECT_NE(writing.find("\"How does your food look?\""), std::string::npos)
        << "the pre-writing prompt stands above the writing prompt:\n" << writing;
    const std::string done = result.snap("done");
    EXPECT_NE(done.find("marked \"Finishing Up\" colour 5"), std::string::npos) << done;
    EXPECT_NE(done.find("bg=5 fg=15\n  \"All done.\""), std::string::npos) << done;
    EXPECT_NE(done.find("\"Would you like to edit another file? (Y/N)\""), std::string::npos);
}

// The window of the given title in a screen dump, up to the next window.
std::string window_titled(const std::string& dump, const std::string& title) {
    // The two blanks before and the quote and line end after make this match a whole title, so
    // "Topic" does not find "Topic Title". The result begins at the title line, without the window
    // line that stands above it.
    const std::size_t at = dump.find("  title \"" + title + "\"\n");
    // A missing window gives an empty text, so a search in it fails and the calling test prints
    // the whole dump.
    if (at == std::string::npos) return {};
    // For the last window the search finds no next one and returns npos. The length is then still
    // larger than what is left, and substr stops at the end of the dump.
    return dump.substr(at, dump.find("\nwindow ", at) - at);
}

// After "All done." the lesson's checks of the theme just written: a window
// of its problems when it has any (here "%s" in the topic title, which the
// chooser shows as it stands), none for a clean theme.
TEST(Rework, TheWrittenThemesProblemsShowUnderAllDone) {
    EditorLesson lesson;
    std::string food = lesson.read("food.thm");
    // 16 is the length of "My Favorite Food". The new title is two characters shorter, but the
    // number of lines and of prompts stays the same, so the key script still fits.
    food.replace(food.find("My Favorite Food"), 16, "My Favorite %s");
    lesson.write("food.thm", food);
    // One script covers two programs: "y" restarts the editor, which shows its title screen again
    // and reads the remaining keys. The second rework takes friend.thm, the entry after food.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(food_entry)
                                       .rework(e2e::prompt_count_of(food))
                                       .snap("done")
                                       .keys("\"y\"")
                                       .title()
                                       .choose(food_entry + 1)
                                       .rework(e2e::prompt_count_of(lesson.read("friend.thm")))
                                       .snap("clean")
                                       .keys("\"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    const std::string problems = window_titled(result.snap("done"), "Problems in food.thm");
    // The message is wrapped in its window. A snapshot keeps the lines apart, so both are matched
    // with the break between them; the quotes around %s appear escaped in the dump.
    EXPECT_NE(problems.find("\"Line 1: warning: \\\"%s\\\" in the topic\"\n"
                            "  \"title: the chooser shows it as it stands\""),
              std::string::npos)
        << result.snap("done");
    EXPECT_EQ(result.snap("clean").find("Problems in"), std::string::npos) << result.snap("clean");
    // The absence of a problem window would also hold on some other screen. This shows that the
    // snapshot was taken at the end of the rework.
    EXPECT_NE(result.snap("clean").find("\"All done.\""), std::string::npos);
}

// The lines of "theme.des" and of the sample are shown again and again (a
// field asked again after Y, each pass of a prompt list): they break at
// their backslashes every time, never cut at the first one.
TEST(Rework, TextsFromTheFilesShowWholeOnEveryPass) {
    EditorLesson lesson;
    // The third field is shown twice, because "Y" at its confirmation asks it again. The two
    // pre-writing snapshots are one prompt and its help apart, so they show the same instruction
    // on two passes of the list.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(food_entry)
                                       .accept(2)
                                       .snap("question")
                                       .keys("Enter \"Y\"")
                                       .snap("again")
                                       .accept(2)
                                       .snap("prompt1")
                                       .accept(2)
                                       .snap("prompt2")
                                       .keys("S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    const std::string question = result.snap("question");
    // This text stands after a backslash in the sample's line. It would be missing if the line had
    // been cut at its first break.
    EXPECT_NE(question.find("\"Type its name, for example: dolphins,"), std::string::npos)
        << "the sample's question after its backslash:\n" << question;
    EXPECT_NE(question.find("The answer takes the place of %s"), std::string::npos) << question;
    // The whole dumps are compared, so the offered text, the cursor, the instruction and the
    // sample must all be as on the first showing.
    EXPECT_EQ(result.snap("again"), question);
    const std::string instruction = window_titled(result.snap("prompt1"), "Pre-Writing Prompt");
    EXPECT_NE(instruction.find("\"You may enter up to 10 prompts."), std::string::npos)
        << instruction;
    // The check above has shown that the first instruction is not empty, so two missing windows
    // cannot pass as equal.
    EXPECT_EQ(window_titled(result.snap("prompt2"), "Pre-Writing Prompt"), instruction);
}

// Past the sample's last pre-writing prompt (animals has five) the editor
// says so and shows that last prompt, and its help, again.
TEST(Rework, PastTheSamplesLastPromptItIsShownAgain) {
    EditorLesson lesson;
    // Food has four prompts and the sample five. P5 and H5 still meet a sample of their own, and
    // the sixth prompt is the first without one.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(food_entry)
                                       .accept(4)
                                       .accept(8)  // food's four prompts and their help
                                       .type("P5")
                                       .type("H5")
                                       .snap("sixth")
                                       .type("P6")
                                       .keys("F1")
                                       .snap("help6")
                                       .keys("Space S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // Too long for one line of its box, so it is searched for in boxes(), which joins the wrapped
    // lines with blanks.
    const std::string no_more =
        "There are no more sample prompts to display. You may continue to enter prompts or "
        "press ESC to end pre-writing prompts.";
    // Counted over the whole run: neither the fifth prompt, which has a sample, nor the help field
    // of the sixth may show the message.
    EXPECT_EQ(count(result.boxes(), no_more), 1) << "the sixth field alone:\n" << result.run.trace;
    const std::string sample = window_titled(result.snap("sixth"), "Sample Screen");
    EXPECT_NE(sample.find("\"Why do you like this animal so much?\""), std::string::npos)
        << result.snap("sixth");
    // F1 in the sixth prompt's help field must bring up the help of the sample's last prompt, in
    // step with the prompt shown before it.
    EXPECT_NE(result.run.trace.find("\"Sample Help Message:\" \"\" \"Type a reason or two"),
              std::string::npos)
        << result.run.trace;
}

TEST(Rework, ExitQuestionLeavesTheOldThemeAsItWas) {
    EditorLesson lesson;
    const std::string food = lesson.read("food.thm");
    // The title is changed and confirmed first, so that there is something to abandon. End is
    // needed because the cursor starts before the old text. The question is then asked in the next
    // field, the topic's help.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(food_entry)
                                       .keys("End \"!\" Enter Enter")
                                       .keys("S-F10")
                                       .snap("question")
                                       .keys("S-F10")
                                       .snap("again")
                                       .keys("\"N\" F1")
                                       .snap("explained")
                                       .keys("Space \"q\" \"n\"")
                                       .snap("field")
                                       .keys("S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // The title with "!" had already been confirmed, so this shows that a confirmed text does not
    // reach the old theme before the end.
    EXPECT_EQ(lesson.read("food.thm"), food);
    EXPECT_TRUE(lesson.temporaries().empty());
    const std::string question = "\"Are you sure that you want to exit now? (Y/N)\"";
    EXPECT_EQ(count(result.snap("question"), question), 1);
    EXPECT_EQ(count(result.snap("again"), question), 1) << "a second Shift-F10 adds no box";
    EXPECT_NE(result.snap("explained").find("\"Pressing Y (yes) will abandon any changes to the"),
              std::string::npos)
        << result.snap("explained");
    EXPECT_NE(result.run.trace.find("beep 550 200\n"), std::string::npos);
    // After "n" the question is gone and the editor is still in the help field, where it was
    // interrupted, not back at the title or a field further on.
    const std::string field = result.snap("field");
    EXPECT_EQ(count(field, question), 0);
    EXPECT_NE(field.find("title \"Topic Help\""), std::string::npos) << field;
}

// Shift-F10 read by the key reader (the chooser, a confirmation) asks the
// exit question and never reaches the screen that was waiting.
TEST(Rework, ShiftF10AtTheChooserAndAConfirmationOnlyAsksTheQuestion) {
    EditorLesson lesson;
    // Both "n" answers belong to the exit question. If the second one reached the waiting
    // confirmation, the confirmation would no longer be on the screen in the snapshot, and the
    // Enter after it would act somewhere else.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .keys("S-F10")
                                       .snap("chooser")
                                       .keys("\"n\"")
                                       .choose(food_entry)
                                       .keys("Enter S-F10 \"n\"")
                                       .snap("confirmation")
                                       .keys("Enter")
                                       .snap("help")
                                       .keys("S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_NE(result.snap("chooser").find("\"Are you sure that you want to exit now? (Y/N)\""),
              std::string::npos);
    EXPECT_NE(result.snap("confirmation").find("\"This is how your text will be displayed."),
              std::string::npos)
        << result.snap("confirmation");
    // One Enter is enough to go on from the confirmation to the next field, so nothing of the
    // interruption was left in the key queue.
    EXPECT_NE(result.snap("help").find("title \"Topic Help\""), std::string::npos)
        << result.snap("help");
}

TEST(Rework, WithoutASampleThemeNoSampleWindowsAndNoClosingPair) {
    EditorLesson lesson;
    // The sample is the packed theme in the folder, and animals.thm is the demo's. Without it the
    // editor has no sample texts and no sample body block to draw on.
    lesson.remove("animals.thm");
    const std::string food = lesson.read("food.thm");
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(food_entry)
                                       .snap("topic")
                                       .accept(1)
                                       .snap("help")
                                       .accept(3)
                                       .snap("prewriting")
                                       .rework_from_prewriting(4)
                                       .keys("\"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    for (const char* snap : {"topic", "prewriting"})
        EXPECT_EQ(result.snap(snap).find("Sample Screen"), std::string::npos) << snap;
    const std::string help = result.snap("help");
    EXPECT_NE(help.find("title \"Topic Help\""), std::string::npos) << help;
    // The title was accepted just before, and the help field shows no copy of it.
    EXPECT_EQ(help.find("\"My Favorite Food\""), std::string::npos)
        << "no window of the accepted text beside its help:\n" << help;
    EXPECT_NE(result.snap("prewriting")
                  .find("\"or press ESC to end pre-writing prompts.\""),
              std::string::npos)
        << result.snap("prewriting");
    // The body block keeps the four typed pairs and loses the general one.
    std::vector<std::string> lines = e2e::lines_of(food);
    std::size_t end = 0;
    while (lines[end] != "//body end") ++end;
    lines.erase(lines.begin() + static_cast<long>(end) - 2, lines.begin() + static_cast<long>(end));
    EXPECT_EQ(e2e::lines_of(lesson.read("food.thm")), lines);
}

TEST(Names, RefusedUntilTheyCanBeWrittenAndAnExistingNameReworksIt) {
    EditorLesson lesson;
    const std::string food = lesson.read("food.thm");
    const std::vector<std::string> files = lesson.files();
    // The names refused for their form are the empty one, one with a dot, one with a blank and one
    // with a backslash. "animals" is well formed but belongs to the packed sample, so it gets the
    // other message. Each Space closes a refusal before the next name is typed.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(0)
                                       .keys("Enter Space")
                                       .keys("\"a.b\" Enter Space \"a b\" Enter Space")
                                       .keys("\"a\\\\b\" Enter Space \"animals\" Enter Space")
                                       .keys("\"FOOD\" Enter")
                                       .snap("topic")
                                       .rework(4)
                                       .keys("\"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // The exact count matters: fewer would mean that a bad name got through, more that "animals"
    // or "FOOD" was refused for its form.
    EXPECT_EQ(count(result.boxes(), "Please type a file name of 1 to 8 characters, with no blanks, dots or slashes."), 4);
    EXPECT_EQ(count(result.boxes(), "That theme file cannot be edited. Please type another name."), 1);
    // The window shows the name as the teacher typed it, although the theme that is opened and
    // written back is food.thm.
    EXPECT_NE(result.snap("topic").find("\"File name: FOOD.thm\""), std::string::npos);
    EXPECT_NE(result.snap("topic").find("\"My Favorite Food\"\n  cursor 0"), std::string::npos)
        << "the existing theme's texts are offered";
    EXPECT_EQ(lesson.read("food.thm"), food);
    // No FOOD.thm may appear beside food.thm, so the name was matched without regard to case and
    // the existing file was used.
    EXPECT_EQ(lesson.files(), files);
}

TEST(Chooser, ListsThePlainThemesWhoseNamesCanBeTypedAndPreviewsThem) {
    EditorLesson lesson;
    // Takes away the sample as well as the plain themes. The length test comes first because the
    // subtraction would wrap round for a name shorter than four characters.
    for (const std::string& name : lesson.files())
        if (name.size() > 4 && name.substr(name.size() - 4) == ".thm") lesson.remove(name);
    const std::string food = e2e::read_file(e2e::source("lessons/demo/food.thm"));
    // The first two can be listed. "x.y" has a dot and "toolongnm" has nine characters where eight
    // are allowed, so neither could be typed as a name.
    for (const char* name : {"b.thm", "A.thm", "x.y.thm", "toolongnm.thm"}) lesson.write(name, food);
    // Differs from A.thm in case alone, so the folder must tell the two apart. Its own first line
    // shows which of them the chooser opens.
    lesson.write_lines("a.thm", {"Small a first line", "?help"});
    // Packed, so it becomes the sample, although it is not called animals.thm and comes last in
    // the folder.
    lesson.write_packed("z.thm", {"The sample's topic", "?Its help"});
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .snap("chooser")
                                       .keys("Down F1")
                                       .snap("preview")
                                       .keys("Space Down F1")
                                       .snap("small")
                                       .keys("Space Enter")
                                       .snap("topic")
                                       .keys("S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    const std::string chooser = result.snap("chooser");
    // Matched as one piece from the first entry to the end of the list. An entry for x.y,
    // toolongnm or the packed z would break the match, and so would another order of "A" and "a".
    EXPECT_NE(chooser.find("  \"New Theme\"\n  \"A\"\n  \"a\"\n  \"b\"\n  shown"), std::string::npos)
        << chooser;
    EXPECT_NE(result.snap("preview")
                  .find("like this:\"\n  \"\"\n  \"My Favorite Food\"\n"),
              std::string::npos)
        << result.snap("preview");
    EXPECT_NE(result.snap("small").find("  \"\"\n  \"Small a first line\"\n"), std::string::npos)
        << result.snap("small");
    // Opened with Enter after the preview of the second entry: the small "a" must stay itself and
    // not turn into A.thm.
    const std::string topic = result.snap("topic");
    EXPECT_NE(topic.find("\"File name: a.thm\""), std::string::npos) << topic;
    EXPECT_NE(topic.find("title \"Sample Screen\"\n  \"The sample's topic\"\n"), std::string::npos)
        << topic;
}

}  // namespace

namespace {

// Every call of a rework that changes a file fails once in turn: the old
// theme always stays as it was, and only a failed rename keeps the new one.
TEST(Failures, EveryFileChangeOfAReworkThatFailsLeavesTheOldTheme) {
    const std::string food = e2e::read_file(e2e::source("lessons/demo/food.thm"));
    // All texts are accepted, so the new theme has the same bytes as the old one. The extra Space
    // closes the message that a failure brings.
    const std::string keys =
        EditorKeys().title().choose(food_entry).rework(4).keys("Space \"n\"").text();
    // Counts the runs that fail after the rename. There must be one, or the rename would not be
    // followed by a commit of its folder.
    int folder_commits = 0;
    // No number of calls is fixed here. The loop goes on until a run makes fewer calls than the
    // number that is to fail, so a new file call in the editor is covered without a change to the
    // test.
    for (int call = 1;; ++call) {
        // A fresh copy for each call, so that a file kept by one failure is not counted in the
        // next.
        EditorLesson lesson;
        const auto result = lesson.run(keys, {{"ZESTA_IO_FAIL", std::to_string(call)}});
        const std::string trace = result.boxes();
        // The line end in the search keeps call 1 from matching the trace of call 10. Without the
        // entry nothing failed in this run, and the sequence is complete.
        if (trace.find("io fail " + std::to_string(call) + "\n") == std::string::npos) {
            EXPECT_GE(call, 6) << "create, write, commit, close, rename and the folder's commit";
            EXPECT_EQ(folder_commits, 1) << "the rename is made durable";
            break;
        }
        EXPECT_EQ(lesson.read("food.thm"), food) << call;
        const std::vector<std::string> kept = lesson.temporaries();
        // The branches go by the message the teacher sees, and each one checks the status and the
        // temporary files that belong to it.
        if (trace.find("could not be created") != std::string::npos) {
            // Creating the temporary file is the first call that changes anything, so this message
            // belongs to call 1.
            EXPECT_EQ(call, 1);
            EXPECT_EQ(result.status(), 1);
            EXPECT_TRUE(kept.empty());
        } else if (trace.find("Your theme is saved as food.thm, but the disk did not confirm "
                              "it (Disk full).") != std::string::npos) {
            // The folder's commit after the rename: the theme is in place.
            folder_commits += 1;
            EXPECT_EQ(result.status(), 0);
            EXPECT_TRUE(kept.empty());
        } else if (trace.find("Your theme could not be saved as food.thm (Disk full).") !=
                   std::string::npos) {
            EXPECT_EQ(result.status(), 0) << "the editor goes on to \"All done.\"";
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_NE(trace.find("It is kept as " + kept[0] + "."), std::string::npos) << trace;
            // The kept file is the whole theme, complete before the rename was tried. It can be
            // compared with the old bytes because no text was changed.
            EXPECT_EQ(lesson.read(kept[0]), food);
        } else {
            // What remains are failures while the temporary file is being written and closed. That
            // file may be incomplete, so it is removed and the editor ends with status 1 instead
            // of going on.
            EXPECT_NE(trace.find("The theme file could not be written: Disk full."),
                      std::string::npos)
                << call << "\n" << trace;
            EXPECT_EQ(result.status(), 1) << call;
            EXPECT_TRUE(kept.empty()) << call;
        }
    }
}

// A crash at any call that changes a file leaves the old theme or the whole
// new one, never a part.
TEST(Failures, AKillAtAnyCallLeavesTheOldThemeOrTheWholeNewOne) {
    const std::string food = e2e::read_file(e2e::source("lessons/demo/food.thm"));
    // The new title followed by the rest of the old file from its first line end on. Since the two
    // versions differ, the test can tell which of them a crash left.
    const std::string changed = "My Favorite Food!" + food.substr(food.find("\r\n"));
    const std::string keys = EditorKeys()
                                 .title()
                                 .choose(food_entry)
                                 .keys("End \"!\" Enter Enter")
                                 .accept(3)  // the topic's help, the question and its help
                                 .rework_from_prewriting(4)
                                 .keys("\"n\"")
                                 .text();
    for (int call = 1;; ++call) {
        EditorLesson lesson;
        const auto result = lesson.run(keys, {{"ZESTA_IO_KILL", std::to_string(call)}});
        // The first run that is not killed ends the loop, and it must have written the changed
        // theme. Without that check a rework that saved nothing would pass all the runs before it.
        if (result.run.trace.find("io kill " + std::to_string(call) + "\n") == std::string::npos) {
            EXPECT_EQ(result.status(), 0);
            EXPECT_EQ(lesson.read("food.thm"), changed);
            break;
        }
        // 128 + 9 = 137, the status of a program ended by SIGKILL. The signal cannot be caught, so
        // the editor has no chance to clean up, and a temporary file is not counted against it
        // here.
        EXPECT_EQ(result.status(), 128 + SIGKILL) << call;
        const std::string left = lesson.read("food.thm");
        // A mixture of both versions or a shortened file matches neither text. Either whole
        // version is right, depending on whether the kill came before or after the rename.
        EXPECT_TRUE(left == food || left == changed) << call << "\n" << left;
    }
}

}  // namespace

namespace {

// The two properties that a replaced file would lose, since a new file takes its mode from the
// umask and its group from the process or folder.
struct FileMode {
    mode_t mode = 0;
    gid_t group = 0;
};
FileMode mode_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    // Drops the file type and keeps the permission bits: a regular file's 0100644 becomes 0644.
    return {info.st_mode & 07777, info.st_gid};
}

// A rework under a strict umask gives the theme back with its own mode and
// group, so the students' accounts still read it.
TEST(Permissions, AReworkKeepsTheThemesModeAndGroup) {
    EditorLesson lesson;
    const std::string food = lesson.file("food.thm");
    // Set outright, so the starting mode does not depend on how the lesson was copied or on the
    // umask of the test run.
    ASSERT_EQ(chmod(food.c_str(), 0644), 0);
    const gid_t group = getegid() == 0 ? 100 : getegid();  // root may give any group
    // The owner -1 leaves the owner as it is, so the call needs no more rights than changing the
    // group does.
    ASSERT_EQ(chown(food.c_str(), static_cast<uid_t>(-1), group), 0);
    // The editor inherits this umask. A file created with 0666 would come out as 0600, so the 0644
    // expected below shows that the old mode was carried over.
    const mode_t old_umask = umask(077);
    const auto result =
        lesson.run(EditorKeys().title().choose(food_entry).rework(4).keys("\"n\"").text());
    // The umask belongs to the whole test process, so it is put back before the checks and does
    // not reach later tests.
    umask(old_umask);
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_EQ(mode_of(food).mode, 0644u);
    EXPECT_EQ(mode_of(food).group, group);
}

// A read-only theme is not offered, and its name is refused as a new name.
TEST(Permissions, AReadOnlyThemeIsRefused) {
    EditorLesson lesson;
    // Read before the mode is changed, to compare with the theme after the run.
    const std::string food = lesson.read("food.thm");
    ASSERT_EQ(chmod(lesson.file("food.thm").c_str(), 0444), 0);
    // The refused name is followed by a good one, so the test also shows that the name prompt is
    // still in use after the refusal. The Space closes the message.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .snap("chooser")
                                       .choose(0)
                                       .keys("\"food\" Enter Space \"mine\" Enter")
                                       .snap("topic")
                                       .keys("S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_EQ(result.snap("chooser").find("\"food\""), std::string::npos) << result.snap("chooser");
    EXPECT_EQ(count(result.boxes(), "That theme file is read-only. Please type another name."), 1)
        << result.boxes();
    // "mine" was taken at once, so neither the refused name nor its Space was left in the field.
    EXPECT_NE(result.snap("topic").find("\"File name: mine.thm\""), std::string::npos);
    EXPECT_EQ(lesson.read("food.thm"), food);
    EXPECT_EQ(mode_of(lesson.file("food.thm")).mode, 0444u);
}

// A folder the temporary file cannot be made in says why: a write-protected
// disk is not "File not found".
TEST(Permissions, AFolderThatCannotBeWrittenNamesTheReason) {
    // The error code to be injected, as text, and the words that the message must give for it.
    struct Case {
        const char* error;
        const char* text;
    };
    for (const Case c : {Case{"19", "Write protect error"}, Case{"5", "Access denied"}}) {
        SCOPED_TRACE(c.text);
        EditorLesson lesson;
        // The form is the call's number, a colon and the error code, so "1:19" makes the creation
        // of the temporary file fail with code 19. In the tests that give the number alone the
        // message says "Disk full".
        const auto result = lesson.run(EditorKeys().title().choose(food_entry).keys("Space").text(),
                                       {{"ZESTA_IO_FAIL", std::string("1:") + c.error}});
        EXPECT_EQ(result.status(), 1);
        EXPECT_NE(result.boxes().find(std::string("The theme file could not be created: ") +
                                      c.text + "."),
                  std::string::npos)
            << result.boxes();
        EXPECT_TRUE(lesson.temporaries().empty());
    }
}

// Topics titled "KWL: ..." (a classroom chart) or "KWANZAA ..." begin with the
// packed files' magic but are plain: listed, reworked byte for byte (the
// title confirmed again after the warning), and the first of them in the
// folder does not become the sample.
TEST(PackedLookingTitles, AreListedReworkedAndWarnedAbout) {
    const std::string weather = e2e::read_file(e2e::source("tests/e2e/themeedit/weather.thm"));
    // All of the theme but its title, so the two cases differ from a known good theme in their
    // first line and nothing else.
    const std::string rest = weather.substr(weather.find("\r\n"));
    for (const std::string title : {"KWL: What I Know About Aardvarks", "KWANZAA Traditions"}) {
        SCOPED_TRACE(title);
        EditorLesson lesson;
        const std::string theme = title + rest;
        lesson.write("aardvark.thm", theme);  // sorts before the sample, animals.thm
        // The new file sorts before bestday.thm and so is entry 1. "Enter Enter" accepts the title
        // and its confirmation, which brings the warning. After the Space the title is asked
        // again, so rework() starts from the first field as usual.
        const auto result = lesson.run(EditorKeys()
                                           .title()
                                           .snap("chooser")
                                           .choose(1)
                                           .snap("topic")
                                           .keys("Enter Enter")
                                           .snap("warning")
                                           .keys("Space")
                                           .rework(e2e::prompt_count_of(theme))
                                           .keys("\"n\"")
                                           .text());
        EXPECT_EQ(result.status(), 0) << result.run.err << result.boxes();
        // The place directly after "New Theme" shows that the file was taken for a plain theme,
        // since packed ones are left out of the list.
        EXPECT_NE(result.snap("chooser").find("\"New Theme\"\n  \"aardvark\"\n"), std::string::npos)
            << result.snap("chooser");
        EXPECT_NE(result.snap("topic").find("title \"Sample Screen\"\n  \"My Favorite Animal\""),
                  std::string::npos)
            << "animals.thm is still the sample:\n"
            << result.snap("topic");
        EXPECT_NE(result.snap("warning").find("\"A title beginning with KW can look like a "
                                              "packed file\"\n  \"to older programs. Please"),
                  std::string::npos)
            << result.snap("warning");
        // The title is kept in spite of the warning: accepting it a second time is enough, and the
        // bytes are the same as before.
        EXPECT_EQ(lesson.read("aardvark.thm"), theme);
    }
}

}  // namespace
