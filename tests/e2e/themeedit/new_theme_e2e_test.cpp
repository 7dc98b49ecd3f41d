// zq-te writing new themes, headless: from scratch through the demo lesson,
// through short scripts the tests write, and when things go wrong.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "lib/text/text_file.h"
#include "tests/e2e/themeedit/editor_run.h"
#include "tests/unit/lessons/lesson_walk.h"
#include "lib/lesson/theme_fixed_lines.h"

namespace {

using e2e::EditorKeys;
using e2e::EditorLesson;

// Parses the bytes into a TextFile for the lesson walk. The status check is an EXPECT, so a failed
// load is reported and the file is still returned to the caller.
zesta::TextFile loaded(const std::string& bytes) {
    zesta::TextFile file;
    EXPECT_EQ(zesta::text_file_from_bytes(file, reinterpret_cast<const uint8_t*>(bytes.data()),
                                          bytes.size()),
              zesta::TextLoadStatus::ok);
    return file;
}

// Builds the expected bytes of a theme. The last line gets its CR LF as well, so {"T", "?H"} gives
// "T\r\n?H\r\n" and an empty list gives no bytes.
std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A lesson script of the given lines after "//title" and its one line.
void write_script(const EditorLesson& lesson, std::vector<std::string> lines) {
    // The list is taken by value, so the insertion leaves the caller's list alone. The first line
    // given here lands fourth in the file, after the title section and its blank line.
    lines.insert(lines.begin(), {"//title", "A short lesson", ""});
    // Takes the place of the demo script in this lesson's temporary copy, so it has to be written
    // before the editor is run.
    lesson.write_lines("PARAGRAF.LSN", lines);
}

TEST(NewTheme, FromScratchThroughTheDemoLesson) {
    EditorLesson lesson;
    // Each type() ends a field and its confirmation, while keys() with a function key acts inside
    // the field that is open at that moment. That is why the F3 snapshots show first no prompts
    // and later two: the second F3 is pressed in the field that follows two finished prompts and
    // their help.
    const auto result =
        lesson.run(EditorKeys()
                       .title()
                       .choose(0)
                       .keys("\"weather\" Enter")
                       .snap("named")
                       .type("My Favorite Weather")
                       .type("Write about the weather you like best.")
                       .keys("F2")
                       .snap("topic")
                       .keys("Space")
                       .type("What weather do you like best?")
                       .type("Type one kind of weather, for example: snow.")
                       .keys("F3")
                       .snap("count0")
                       .keys("Space")
                       .type("What do you see?")
                       .type("For example: white hills.")
                       .type("What do you hear?")
                       .type("For example: rain on the roof.")
                       .keys("F3")
                       .snap("prompt1")
                       .keys("Space")
                       .snap("prompt2")
                       .keys("Space")
                       .type("What do you do?")
                       .type("For example: build a snowman.")
                       .keys("Esc")
                       .snap("introduction")
                       .type(" weather.")
                       .type("My favorite weather is a snowy day.")
                       .type(" weather.")
                       .type("That is why I love snow.")
                       .type("Of all the kinds of weather,")
                       .type("Write what you see in %s.")
                       .type("For example: The hills are white.")
                       .type("Write what you hear.")
                       .type("For example: The rain drums on the roof.")
                       .type("Write what you do.")
                       .type("For example: We build a snowman.")
                       .keys("\"n\"")
                       .text());
    // The theme is read and walked below, so a run that went wrong stops the test here with the
    // editor's own error text.
    ASSERT_EQ(result.status(), 0) << result.run.err;
    const std::string written = lesson.read("weather.thm");
    // Compared byte for byte, line ends included. The PackedLookingTitles test builds its themes
    // from the same expected file, so a change to it reaches that test too.
    EXPECT_EQ(written, e2e::read_file(e2e::source("tests/e2e/themeedit/weather.thm")));
    EXPECT_TRUE(lesson.temporaries().empty());

    // Equal bytes alone would not show that a lesson can use the theme. The new theme is therefore
    // walked together with the demo script, as a second and independent check.
    zesta::TextFile script = loaded(lesson.read("PARAGRAF.LSN"));
    zesta::TextFile theme = loaded(written);
    std::vector<zesta::Diagnostic> problems;
    lessons::lesson_walk("PARAGRAF.LSN", script, "weather.thm", theme, problems);
    // Reports each problem as a failure of its own, so one run lists them all.
    for (const auto& problem : problems) ADD_FAILURE() << zesta::diagnostic_text(problem);

    // The name was typed without an ending; the editor adds ".thm" to it.
    EXPECT_NE(result.snap("named").find("\"File name: weather.thm\""), std::string::npos);
    EXPECT_NE(result.snap("topic").find("title \"Topic\"\n  \"My Favorite Weather\"\n"),
              std::string::npos)
        << result.snap("topic");
    const std::string count0 = result.snap("count0");
    EXPECT_NE(count0.find("\"You have a total of 0 pre-writing prompts."), std::string::npos)
        << count0;
    // With a count of 0 there is no prompt to page through, so the box must not go on to a first
    // prompt.
    EXPECT_EQ(count0.find("Pre-writing prompt #"), std::string::npos) << count0;
    EXPECT_NE(result.snap("prompt1").find("\"You have a total of 2 pre-writing prompts."),
              std::string::npos);
    EXPECT_NE(result.snap("prompt1").find("title \"Pre-writing prompt #1\"\n  \"What do you see?\""),
              std::string::npos)
        << result.snap("prompt1");
    // Space moves from prompt 1 to prompt 2 in the same F3 view, and one more Space returns to the
    // field, where the next text is typed.
    EXPECT_NE(result.snap("prompt2").find("title \"Pre-writing prompt #2\"\n  \"What do you hear?\""),
              std::string::npos);
    // The field opens with the fixed beginning already in it and the cursor behind its last
    // character. This is what lets the script type just " weather." and get the whole
    // introduction.
    const std::string introduction = std::string(zesta::theme_lines::topic_intro);
    EXPECT_NE(result.snap("introduction")
                  .find("  \"" + introduction + "\"\n  cursor " +
                        std::to_string(introduction.size()) + "\n"),
              std::string::npos)
        << result.snap("introduction");
}

TEST(NewTheme, ExitQuestionLeavesNoFile) {
    EditorLesson lesson;
    // Listed before the run, so that the comparison at the end catches a left theme and a left
    // temporary file alike.
    const std::vector<std::string> files = lesson.files();
    const auto result = lesson.run(
        EditorKeys().title().choose(0).keys("\"gone\" Enter").type("A topic").keys("S-F10 \"y\"").text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_EQ(lesson.files(), files);
}

TEST(Texts, BackslashesBreakTheConfirmedLinesAndAreWritten) {
    EditorLesson lesson;
    // The smallest script with a text and its help: the finished theme has two lines, the second
    // with a "?" before it.
    write_script(lesson, {"//choose from 5", "Which topic?", "?Choose one.", "//end"});
    // Backslashes are halved twice, by C++ and by the key script. Four in this source are two in
    // the script and one typed character, so the first field receives One\Two; the eight in the
    // second text arrive as two.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(0)
                                       .keys("\"texts\" Enter")
                                       .keys("\"One\\\\Two\" Enter")
                                       .snap("two")
                                       .keys("F2")
                                       .snap("back")
                                       .keys("Enter \"Y\"")
                                       .snap("again")
                                       .keys("Enter F1")
                                       .snap("explained")
                                       .keys("Space")
                                       .snap("confirm")
                                       .keys("Enter")
                                       .keys("\"A\\\\\\\\B\" Enter")
                                       .snap("three")
                                       .keys("Enter \"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // The backslashes go into the file as typed, with no line break in their place. The "?" before
    // the second text was not typed: the editor puts it before a help line.
    EXPECT_EQ(lesson.read("texts.thm"), "One\\Two\r\n?A\\\\B\r\n");
    const std::string question = "\"This is how your text will be displayed.";
    EXPECT_NE(result.snap("two").find("  \"One\"\n  \"Two\"\n"), std::string::npos)
        << result.snap("two");
    // F2 and "Y" are two ways back from the confirmation. In both snapshots the question must be
    // gone and a field with a cursor must be open again.
    for (const char* snap : {"back", "again"}) {
        EXPECT_EQ(result.snap(snap).find(question), std::string::npos) << snap;
        EXPECT_NE(result.snap(snap).find("cursor"), std::string::npos) << result.snap(snap);
    }
    EXPECT_NE(result.snap("explained").find("\"Press 'Y' if you would like to go back"),
              std::string::npos)
        << result.snap("explained");
    EXPECT_NE(result.snap("confirm").find(question), std::string::npos);
    // Each backslash breaks the line once, so two in a row leave an empty line between "A" and
    // "B".
    EXPECT_NE(result.snap("three").find("  \"A\"\n  \"\"\n  \"B\"\n"), std::string::npos)
        << result.snap("three");
}

TEST(OddScripts, SentenceSectionsOutOfTheUsualOrder) {
    EditorLesson lesson;
    // Sentence sections repeated and shuffled, with "//write" between two "//complete" lines. The
    // editor has to reach "//end" and write a theme from whatever order the script gives.
    write_script(lesson, {"?//theme", "//theme", "//theme", "//theme", "//theme", "//complete",
                          "//complete", "//write", "//complete", "//end"});
    // The two accept(1) calls keep the fixed beginnings that the fields offer; the sentence typed
    // after each one is joined to it in the theme.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(0)
                                       .keys("\"odd\" Enter")
                                       .accept(1)
                                       .type("The first sentence.")
                                       .accept(1)
                                       .type("The last sentence.")
                                       .type("C1")
                                       .type("C2")
                                       .keys("\"n\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    using namespace zesta::theme_lines;
    // Two typed backslashes, four in this source, stand between a beginning and its sentence,
    // which shows as an empty line. The topic sample comes first with no typed text behind it,
    // unlike in ShortFiles, where the sections come in another order.
    EXPECT_EQ(lesson.read("odd.thm"),
              joined({std::string(topic_sample), std::string(topic_message),
                      std::string(topic_message_help),
                      std::string(topic_intro) + "\\\\The first sentence.", std::string(topic_help),
                      std::string(conclusion_intro) + "\\\\The last sentence.",
                      std::string(conclusion_help), std::string(first_complete), "C1",
                      std::string(first_complete_help), std::string(later_complete), "C2",
                      std::string(later_complete_help)}));
}

TEST(OddScripts, WithoutEndNoThemeIsLeft) {
    EditorLesson lesson;
    write_script(lesson, {"//choose from 5", "Which topic?", "?Choose one."});
    // Taken after the script is written, so that a difference can come from the editor's run
    // alone.
    const std::vector<std::string> files = lesson.files();
    // No answer to a last question is in the keys: the run ends by itself once the script's lines
    // are used up, and still with status 0.
    const auto result =
        lesson.run(EditorKeys().title().choose(0).keys("\"noend\" Enter").type("T").type("H").text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_EQ(lesson.files(), files);
}

TEST(Restart, YesStartsTheEditorAgainWithTheRestOfTheScript) {
    EditorLesson lesson;
    // With nothing before "//end" no field is asked. The name leads straight to the closing
    // question, which "y" answers.
    write_script(lesson, {"//end"});
    // The keys after "y" are read by the restarted program, so the place reached in the script has
    // to survive the exec.
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(0)
                                       .keys("\"first\" Enter \"y\"")
                                       .snap("title")
                                       .title()
                                       .snap("chooser")
                                       .keys("S-F10 \"y\"")
                                       .text());
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // On Linux /proc/self/exe is the running program itself, so the restart does not depend on the
    // folder or on a search path.
    EXPECT_NE(result.run.trace.find("exec /proc/self/exe\n"), std::string::npos) << result.run.trace;
    // No field was asked, so the theme has no bytes. The chooser check below shows that it is
    // listed all the same.
    EXPECT_EQ(lesson.read("first.thm"), "");
    // The title screen again: no window on it yet.
    EXPECT_EQ(result.snap("title").find("window"), std::string::npos) << result.snap("title");
    EXPECT_TRUE(e2e::file_exists(result.snaps + "/title.png"));
    EXPECT_NE(result.snap("chooser").find("  \"first\"\n"), std::string::npos)
        << "the new program lists the theme the first one wrote:\n" << result.snap("chooser");
}

TEST(CtrlBreak, AnInterruptDoesNotEndTheEditor) {
    EditorLesson lesson;
    e2e::Run run;
    run.program = "/bin/sh";
    // The editor takes the shell's place and so its process id.
    run.arguments = {"-c", "(sleep 1; kill -INT $$) & exec " + e2e::built("themeedit/zq-te")};
    run.folder = lesson.file("");
    run.keys = "wait:60 Space";
    // The signal comes in real time, so the scripted wait has to pass in real time too; otherwise
    // the keys could be used up before the interrupt arrives.
    run.environment["ZESTA_CLOCK"] = "real";
    const e2e::Result result = e2e::run(run);
    // The keys end without leaving the editor, and 3 is the status expected for that, as in the
    // read-aloud test. Death by the interrupt would give 128 + 2 = 130 in the form that the kill
    // test uses.
    EXPECT_EQ(result.status, 3) << result.err;
}

TEST(ShortFiles, WalkToTheEndWithEmptyFields) {
    // The name of the case goes into the failure messages; the lines become the packed sample
    // theme.
    struct Case {
        const char* what;
        std::vector<std::string> sample;
    };
    // The first sample ends after the topic's help. The second opens its body block and stops
    // before "//body end", so a search for the block's end runs into the end of the file.
    for (const Case& c : {Case{"two-line sample", {"Sample topic", "?Sample help"}},
                          Case{"sample without its block's end",
                               {"Sample topic", "?Sample help", "Question?", "?Help", "", "a",
                                "?b", "c\\\\d", "?e", "//body start", "P", "?H"}}}) {
        EditorLesson lesson;
        lesson.remove("animals.thm");
        lesson.write_packed("animals.thm", c.sample);
        // The instructions stop after three lines too, so later fields have neither an instruction
        // nor a sample to show.
        lesson.write_lines("theme.des", {"Topic Title", "Type the topic.", "Topic Help"});
        // The old theme breaks off between its one pre-writing prompt and that prompt's help, so
        // the help is the first field past its end.
        lesson.write_lines("food.thm", {"My Favorite Food", "?Help", "Question?", "?Its help",
                                        "How does it look?"});
        EditorKeys keys;
        // Entry 2 is food.thm. Four fields cover the topic, the fifth is the one old prompt, and
        // "x" fills the missing help. Esc then ends the prompts at the next, empty field.
        keys.title().choose(2).accept(4).accept(1).snap("help").type("x").keys("Esc");
        keys.snap("introduction");
        // The sentence samples, the sentence beginning, a writing prompt and its help.
        for (int field = 0; field < 7; ++field) keys.type("x");
        keys.keys("\"n\"");
        const auto result = lesson.run(keys.text());
        EXPECT_EQ(result.status(), 0) << c.what << "\n" << result.run.err;
        EXPECT_TRUE(lesson.temporaries().empty()) << c.what;
        // Past the old theme's end every field starts empty (the text typed is
        // all there is), and a sample whose body block has no end adds no pair.
        for (const char* snap : {"help", "introduction"})
            EXPECT_NE(result.snap(snap).find("  \"\"\n  cursor 0\n"), std::string::npos)
                << c.what << " " << snap << "\n" << result.snap(snap);
        using namespace zesta::theme_lines;
        // The old theme's five lines come back unchanged and "?x" completes the prompt. The body
        // block holds one pair, the typed writing prompt and its help, where a whole sample would
        // have added another.
        EXPECT_EQ(lesson.read("food.thm"),
                  joined({"My Favorite Food", "?Help", "Question?", "?Its help", "How does it look?",
                          "?x", "", std::string(topic_message), std::string(topic_message_help),
                          "x\\\\x", std::string(topic_help), "x\\\\x", std::string(conclusion_help),
                          std::string(first_complete), "x", std::string(first_complete_help),
                          std::string(topic_sample) + "x", "//body start", "x", "?x", "//body end",
                          std::string(conclusion_sample) + "x"}))
            << c.what;
        // In a build with sanitizers a read past a short file is reported on the error stream. The
        // undefined behaviour checker may let the program go on to status 0, so the status alone
        // would not show it.
        EXPECT_EQ(result.run.err.find("runtime error"), std::string::npos) << c.what;
        EXPECT_EQ(result.run.err.find("AddressSanitizer"), std::string::npos) << c.what;
    }
}

}  // namespace

namespace {

// Another teacher's theme of the same name, saved while this one was being
// written, is never replaced: the new theme stays in its temporary file.
TEST(Failures, ANewThemeKeepsAFileOfItsNameThatAppearedMeanwhile) {
    EditorLesson lesson;
    write_script(lesson, {"//choose from 5", "Which topic?", "?Choose one.", "//end"});
    // Run through the shell and not through lesson.run(), because a second process must act while
    // the editor is at work.
    e2e::Run run;
    run.program = "/bin/sh";
    // Once the editor has made its temporary file (before the first field),
    // the other theme appears; the first field waits long enough for it.
    run.arguments = {"-c",
                     "(until ls ZQTE*.TMP >/dev/null 2>&1; do sleep 0.05; done; echo theirs > "
                     "late.thm) & exec " +
                         e2e::built("themeedit/zq-te")};
    run.folder = lesson.file("");
    // The wait stands after the name's Enter, when the temporary file exists, and holds the first
    // field open while the other theme is written. The last Space closes the message about the
    // failed save, and "n" answers the closing question.
    run.keys = EditorKeys()
                   .title()
                   .choose(0)
                   .keys("\"late\" Enter wait:40")
                   .type("T")
                   .type("H")
                   .keys("Space \"n\"")
                   .text();
    run.environment["ZESTA_CLOCK"] = "real";
    // No snapshot folder was given to this run, so the second member is empty. The checks below
    // need just the status and the trace.
    const e2e::EditorResult result{e2e::run(run), ""};
    EXPECT_EQ(result.status(), 0) << result.run.err;
    // The lone LF comes from the shell's echo; themes written by the editor end their lines with
    // CR LF, so the bytes also tell whose file this is.
    EXPECT_EQ(lesson.read("late.thm"), "theirs\n");
    const std::vector<std::string> kept = lesson.temporaries();
    // Must hold before kept[0] is used, both for the content and for the name in the message.
    ASSERT_EQ(kept.size(), 1u);
    // The teacher's whole work is in the kept file, not just the part written before the clash.
    EXPECT_EQ(lesson.read(kept[0]), "T\r\n?H\r\n");
    EXPECT_NE(result.boxes().find("Your theme could not be saved as late.thm (File already "
                                  "exists). It is kept as " +
                                  kept[0] + "."),
              std::string::npos)
        << result.run.trace;
}

// The instructions are loaded once the temporary file exists: the trouble
// exit for a missing "theme.des" takes it away again.
TEST(Failures, AMissingInstructionFileLeavesNoTemporaryFile) {
    EditorLesson lesson;
    lesson.remove("theme.des");
    const std::string food = lesson.read("food.thm");
    // Entry 2 is food.thm, an existing theme, so the test can also show that the trouble exit
    // leaves it alone. The Space is the key that the trouble message waits for.
    const auto result = lesson.run(EditorKeys().title().choose(2).keys("Space").text());
    EXPECT_EQ(result.status(), 1) << result.run.err;
    EXPECT_NE(result.run.trace.find(
                  "console \"Trouble with file theme.des. Press a key to exit program.\""),
              std::string::npos)
        << result.run.trace;
    EXPECT_TRUE(lesson.temporaries().empty());
    EXPECT_EQ(lesson.read("food.thm"), food);
}

TEST(Failures, ANewThemeThatCannotBeCreatedEndsBeforeAnyDialogue) {
    EditorLesson lesson;
    const std::vector<std::string> files = lesson.files();
    // The first file call that the run counts is made to fail. For a new theme that is the
    // creation of its file, which comes after the name is typed and before the topic's fields.
    const auto result = lesson.run(EditorKeys().title().choose(0).keys("\"new\" Enter Space").text(),
                                   {{"ZESTA_IO_FAIL", "1"}});
    EXPECT_EQ(result.status(), 1) << result.run.err;
    EXPECT_NE(result.boxes().find("The theme file could not be created: Disk full."),
              std::string::npos)
        << result.run.trace;
    // "Topic Title" heads the first field's instruction, so its absence shows that no field was
    // opened and no typing could be lost.
    EXPECT_EQ(result.run.trace.find("Topic Title"), std::string::npos);
    EXPECT_EQ(lesson.files(), files);
}

}  // namespace
