// The screen, the windows, the edit box, the key prompt and the pointer menu seen from
// outside: the scenes host run headless with key scripts, its screen dumps,
// trace and exit status.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/run.h"

namespace {

// Runs a scene in a fresh temporary folder, feeds it a key script and compares what it leaves
// behind with expected text. A snap:NAME step in the script leaves NAME.txt in that folder; snap
// reads it back and has searches it, while the Result carries the exit status, trace and output.
// Files and environment settings that steer a scene are put in place before the run. Tests that
// need a further argument build the Run themselves, because run_scene passes just the scene name.
e2e::Result run_scene(const e2e::TempDir& dir, const std::string& scene, const std::string& keys,
                      std::map<std::string, std::string> environment = {}) {
    e2e::Run run = e2e::scene_run(dir, {scene}, keys);
    // This replaces the whole map, so a setting made by scene_run would not survive it.
    run.environment = std::move(environment);
    run.timeout_s = 30;
    return e2e::run(run);
}

std::string snap(const e2e::TempDir& dir, const std::string& name) {
    return e2e::read_file(dir.file(name + ".txt"));
}

// A plain substring search, so the expected parts carry their own line ends and indents: "cursor
// 6" would also be found in "cursor 66", but "cursor 6\n" would not.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Windows, AMessageIsCentredOverTheShownWindows) {
    e2e::TempDir dir;
    e2e::Result result = run_scene(dir, "message", "snap:shot Esc");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string dump = snap(dir, "shot");
    // Three rows centred: cell rows 12 to 15 of the 82 x 28 grid.
    EXPECT_TRUE(has(dump,
                    "window 5 140,205,506,273 bg=4 fg=14\n"
                    "  \"Now choose the idea you like best.\"\n  \"\"\n"
                    "  \"Use the arrow keys to move, then press ENTER.\"\n  frame bright\n"))
        << dump;
    // The window underneath must still be listed, since the message is laid over it and does not
    // replace it.
    EXPECT_TRUE(has(dump, "window 1 0,0,639,34 bg=1 fg=15\n")) << dump;
    EXPECT_TRUE(has(result.trace,
                    "box 5 140,205,506,273 4/14 \"Now choose the idea you like "
                    "best.\" \"\" \"Use the arrow keys to move, then press ENTER.\"\n"))
        << result.trace;
}

TEST(Windows, TheThemeEditorsPopUpIsOneCellWider) {
    e2e::TempDir dir;
    run_scene(dir, "flavor-te", "snap:shot Esc");
    // Against the 506 of the plain message, the right edge is 514: one cell of 8 pixels more, with
    // the other three edges unchanged.
    EXPECT_TRUE(has(snap(dir, "shot"), "window 5 140,205,514,273 bg=4 fg=14\n"));
}

TEST(Windows, TitlesAndStripsInTheDump) {
    e2e::TempDir dir;
    run_scene(dir, "title", "snap:title Esc");
    EXPECT_TRUE(has(snap(dir, "title"), "  title \"The Topic Question\"\n  \"Think about"));
    // A second folder keeps the first scene's files apart from those of this run.
    e2e::TempDir strips;
    run_scene(strips, "strip", "snap:strip Esc");
    EXPECT_TRUE(
        has(snap(strips, "strip"), "bg=14 fg=1\n  \"My sister and I go sledding every day.\""));
}

TEST(Windows, TheEditBoxTakesKeysAndShowsItsHelp) {
    e2e::TempDir dir;
    // The order matters: " sled." is typed between the first two dumps, F1 brings up the help, and
    // Space must take it away again without adding a blank to the sentence.
    e2e::Result result = run_scene(
        dir, "editbox", "snap:before \" sled.\" snap:typed F1 snap:help Space snap:back Esc Esc");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(has(snap(dir, "before"), "  cursor 60\n"));
    // The cursor counts the characters before it: 60 at the start plus the 6 of " sled." gives 66.
    EXPECT_TRUE(has(snap(dir, "typed"),
                    "\"In winter the hills are white with snow, and my sister "
                    "and I sled.\"\n  cursor 66\n"));
    EXPECT_TRUE(has(snap(dir, "help"), "  \"Type your sentence about the idea.\"\n"));
    EXPECT_FALSE(has(snap(dir, "back"), "Type your sentence"));
    // Still 66, so neither F1 nor the Space that closed the help reached the text.
    EXPECT_TRUE(has(snap(dir, "back"), "  cursor 66\n"));
}

// A student types accented letters and symbols as the key script's UTF-8
// types them: the edit box holds their PC bytes and shows each one.
TEST(Windows, TheEditBoxTakesAccentedLetters) {
    e2e::TempDir dir;
    // Some literals are split after a hex escape because a following a or e is itself a hex digit
    // and would be read as part of the escape.
    e2e::Run run = e2e::scene_run(dir, {"editbox", ""},
                                  "\"Caf\xC3\xA9, na\xC3\xAFve, Zo\xC3\xAB, \xC3\x91" "and\xC3\xBA, "
                                  "Stra\xC3\x9F" "e, 3 \xC2\xA3\" snap:typed Esc Esc");
    run.timeout_s = 30;
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.err;
    // Cursor 36 shows one byte held for each character; the UTF-8 script spends two bytes on each
    // of the 7 special ones, which would make 43.
    EXPECT_TRUE(has(snap(dir, "typed"),
                    "  \"Caf\x82, na\x8Bve, Zo\x89, \xA5" "and\xA3, Stra\xE1" "e, 3 \x9C\"\n"
                    "  cursor 36\n"))
        << snap(dir, "typed");
    // The same snap step also leaves a picture. The parentheses keep the comma inside the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(e2e::png_size(dir.file("typed.png")), (e2e::PngSize{640, 480}));
}

TEST(Windows, TheKeyPromptWaitsAndGivesTheScreenBack) {
    e2e::TempDir dir;
    e2e::Result result = run_scene(dir, "keyprompt", "wait:30 snap:waiting Space snap:after Esc");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(has(snap(dir, "waiting"), "Good work!"));
    EXPECT_EQ(e2e::read_file(dir.file("after.png")).empty(), false);
}

TEST(Windows, AnAdapterBelowVgaIsRefusedBeforeAnythingIsDrawn) {
    e2e::TempDir dir;
    e2e::Result result =
        run_scene(dir, "message", "snap:refused Space", {{"ZESTA_ADAPTER", "EGA"}});
    EXPECT_EQ(result.status, 1);
    const std::string dump = snap(dir, "refused");
    // The wording must match the program's letter for letter, spelling included.
    EXPECT_TRUE(has(dump, "This program cannot run on your system.")) << dump;
    EXPECT_TRUE(has(dump, "Requers a VGA or better graphics card.")) << dump;
    EXPECT_FALSE(has(dump, "window ")) << dump;
    EXPECT_FALSE(has(result.trace, "box ")) << result.trace;
    // Each line starts at the left edge, not under the end of the one before.
    EXPECT_TRUE(has(result.trace, "system.\\r\\nRequers")) << result.trace;
    // The doubled backslashes look for the escapes spelled out as characters, as the trace writes
    // them, not for real line-end bytes.
    EXPECT_TRUE(has(result.trace, "card.\\r\\nPress")) << result.trace;
}

TEST(Windows, AGraphicsFailureEndsWithItsMessage) {
    e2e::TempDir dir;
    e2e::Result result =
        run_scene(dir, "message", "snap:failed Space", {{"ZESTA_ADAPTER", "NONE"}});
    EXPECT_EQ(result.status, 1);
    const std::string dump = snap(dir, "failed");
    // Just the fixed start of the message is compared, not the detail after it.
    EXPECT_TRUE(has(dump, "Graphics error: ")) << dump;
    EXPECT_TRUE(has(dump, "\nPress any key to end:\n")) << "at the left edge: " << dump;
}

TEST(Windows, ShutDownClosesLaterHandlesAndShowsTheClosingText) {
    e2e::TempDir dir;
    // The presence of this file is what sets this run apart from the next test, where the handle
    // stays open.
    e2e::write_file(dir.file("title"), "lesson.txt\r\n");
    // The last line has no line end on purpose of the check below: it must be shown all the same.
    e2e::write_file(dir.file("endtag.txt"), "Thank you for writing.\r\nSee you soon.");
    e2e::Result result = run_scene(dir, "closing", "Space");
    EXPECT_EQ(result.status, 3);
    EXPECT_TRUE(has(result.out, " closed\n")) << result.out;
    // The script has no snap step here; the host leaves the end dump itself.
    const std::string end = snap(dir, "end");
    EXPECT_TRUE(has(end, "\n Thank you for writing.\n")) << end;
    EXPECT_TRUE(has(end, "\n See you soon.\n")) << end;
    EXPECT_TRUE(has(end, "1F1F1F")) << end;  // white on blue
}

TEST(Windows, WithoutTheTitleFileNoHandleIsClosed) {
    e2e::TempDir dir;
    // The closing text is supplied so that the run does not stop at the file trouble message, as
    // it does in the next test.
    e2e::write_file(dir.file("endtag.txt"), "Bye.");
    e2e::Result result = run_scene(dir, "closing", "Space");
    EXPECT_TRUE(has(result.out, " open\n")) << result.out;
}

TEST(Windows, AMissingClosingTextEndsWithTheFileTroubleMessage) {
    e2e::TempDir dir;
    // The first Space leads to the shutdown, the second answers the message once it has been
    // dumped.
    e2e::Result result = run_scene(dir, "closing", "Space snap:trouble Space");
    EXPECT_EQ(result.status, 1);
    const std::string dump = snap(dir, "trouble");
    EXPECT_TRUE(has(dump, "Trouble with file endtag.txt.")) << dump;
    EXPECT_TRUE(has(result.trace, "exit 1\n")) << result.trace;
}

TEST(Windows, EveryKeyAtTheFileTroubleMessageEndsWithStatusOne) {
    for (const char* flavour : {"", "te"}) {
        SCOPED_TRACE(flavour);
        e2e::TempDir dir;
        e2e::Run run = e2e::scene_run(dir, {"file-trouble"}, "snap:trouble S-F10");
        // An empty flavour adds no argument at all, rather than an empty one.
        if (*flavour) run.arguments.push_back(flavour);
        e2e::Result result = e2e::run(run);
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_TRUE(has(snap(dir, "trouble"), "Trouble with file missing.thm.")) << result.err;
        EXPECT_TRUE(has(result.trace, "exit 1\n")) << result.trace;
    }
}

}  // namespace

TEST(PointerMenu, EscOrEnterEndTheChoiceAsEachProgramHasIt) {
    struct Case {
        const char* flavour;
        const char* keys;
        const char* note;
    };
    // In the last row Esc comes between Down and Enter: were it to end the menu, the line reached
    // by Down could not be chosen.
    const Case cases[] = {
        {"", "Esc", "No choice."},
        {"", "Down Down Down Down Down Enter", "You chose: places.thm   A Place I Know"},
        {"", "\"n\" Enter", "You chose: New Theme"},
        // zq-te's menu has no Esc: it is a key that matches no line.
        {"te", "Down Esc Enter", "You chose: bestday.thm  The Best Day Ever"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flavour) + " " + c.keys);
        e2e::TempDir dir;
        // The dump is taken after the choice, when the note is on the screen; the added Esc then
        // ends the scene, so the first row sends two.
        e2e::Run run = e2e::scene_run(dir, {"menu"}, std::string(c.keys) + " snap:chosen Esc");
        if (*c.flavour) run.arguments.push_back(c.flavour);
        e2e::Result result = e2e::run(run);
        EXPECT_EQ(result.status, 0) << result.err;
        const std::string dump = snap(dir, "chosen");
        EXPECT_TRUE(has(dump, c.note)) << dump;
    }
}
