// The PC stand-in seen from outside: a probe program run headless with key
// scripts (script end, script faults, hand-over to a program started in its
// place, snapshots), and once in a real window under Xvfb.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/e2e/support/run.h"

namespace {

// The full path also reaches the probe as argv[0], which it repeats in its "exec" trace line, so
// tests can compare that line with this string.
std::string probe() { return e2e::built("tests/e2e/platform/platform_probe"); }

// Runs the probe in dir, so the snapshots and the trace land there too. The environment given here
// is laid over the defaults of e2e::run and wins where both set a name. The limit of 30 seconds
// keeps a probe that waits for a key from holding up the suite.
e2e::Result run_probe(const e2e::TempDir& dir, const std::string& mode, const std::string& keys,
                      std::map<std::string, std::string> environment = {}) {
    e2e::Run run;
    run.program = probe();
    run.arguments = {mode};
    run.folder = dir.path;
    run.keys = keys;
    run.environment = std::move(environment);
    run.timeout_s = 30;
    return e2e::run(run);
}

// The script holds no "q", so the probe itself would read on for ever. The run ends with status 3
// when the keys are used up, unlike the 0 of a probe that was told to quit.
TEST(Platform, ScriptEndStopsTheRunWithASnapshot) {
    e2e::TempDir dir;
    const auto result = run_probe(dir, "graphics", "\"a\" Enter");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, "graphics key 97 at 09:30:00\ngraphics key 13 at 09:30:00\n");
    EXPECT_NE(result.err.find("key script ended"), std::string::npos) << result.err;
    EXPECT_EQ(result.trace, "exit 3\n");
    EXPECT_EQ(e2e::png_size(dir.file("end.png")), (e2e::PngSize{640, 480}));
    // This text comes from the describer that the probe sets when it draws its picture.
    EXPECT_EQ(e2e::read_file(dir.file("end.txt")), "probe picture\n");
}

TEST(Platform, SnapshotsHaveTheScreensOwnSize) {
    e2e::TempDir dir;
    // The snapshot token stands before "q" because the probe returns from main as soon as it reads
    // that key.
    const auto result = run_probe(dir, "text", "snap:hello \"q\"");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(e2e::png_size(dir.file("hello.png")), (e2e::PngSize{640, 400}));
    const std::string dump = e2e::read_file(dir.file("hello.txt"));
    // Comparing six characters pins the first row and its line end and leaves the rest of the dump
    // open.
    EXPECT_EQ(dump.substr(0, 6), "hello\n") << dump;
}

TEST(Platform, ScriptFaultsStopTheRunBeforeAnyKey) {
    const struct {
        const char* keys;
        const char* message;
    } cases[] = {
        {"Enter\n\"a\" Bogus", "line 2: unknown token \"Bogus\""},
        {"[ \"a\"", "line 1: [ not closed by ]"},
        {"snap:../outside", "bad snapshot name"},
    };
    for (const auto& c : cases) {
        e2e::TempDir dir;
        const auto result = run_probe(dir, "graphics", c.keys);
        EXPECT_EQ(result.status, 2) << c.keys;
        EXPECT_FALSE(result.timed_out);
        EXPECT_EQ(result.out, "") << c.keys;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// The first date has the right form but names a day that February lacks, so checking the form
// alone would let it through. The script would end a good run with status 0, so a 2 can only come
// from the setting.
TEST(Platform, BadSettingsStopTheRun) {
    const struct {
        const char* variable;
        const char* value;
        const char* message;
    } cases[] = {
        {"ZESTA_NOW", "2026-02-30T09:30:00", "ZESTA_NOW"},
        {"ZESTA_NOW", "yesterday", "ZESTA_NOW"},
        {"ZESTA_DISPLAY", "vga", "unknown display \"vga\""},
    };
    for (const auto& c : cases) {
        e2e::TempDir dir;
        const auto result = run_probe(dir, "graphics", "\"q\"", {{c.variable, c.value}});
        EXPECT_EQ(result.status, 2) << c.value;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// The clock must carry over: "x" is read at 09:30:00, the probe waits 5 s before it replaces
// itself, and the child reads "b" at 09:30:05. Then 40 ticks of about 55 ms make 2.2 s, which
// gives 09:30:07 in whole seconds. The script must carry over as well, since "b" and "c" go to the
// child and its end gives status 3.
TEST(Platform, AProgramStartedInPlaceGoesOnWithTheScriptAndTheClock) {
    e2e::TempDir dir;
    const auto result = run_probe(dir, "graphics", "\"x\" \"b\" wait:40 \"c\"");
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(result.out,
              "graphics key 120 at 09:30:00\n"
              "child key 98 at 09:30:05\n"
              "child key 99 at 09:30:07\n");
    EXPECT_EQ(result.trace, "exec " + probe() + " child\nexit 3\n");
}

TEST(Platform, TheHandedOverScriptFileIsRemovedOnceRead) {
    e2e::TempDir dir;
    run_probe(dir, "graphics", "\"x\" \"q\"");
    // Searching backwards from position 0 can match only at the start of the name, so this tests
    // for a prefix.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().rfind("zesta-keys-", 0), std::string::npos)
            << entry.path();
}

TEST(Platform, RealClockMakesHeadlessWaitsTakeRealTime) {
    e2e::TempDir dir;
    // The steady clock is not moved by changes to the system time. Starting the program counts in
    // the measured span, so only a lower limit can be checked.
    const auto start = std::chrono::steady_clock::now();
    const auto result = run_probe(dir, "graphics", "wait:10 \"q\"", {{"ZESTA_CLOCK", "real"}});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result.status, 0) << result.err;
    // Ten whole ticks counted from a start inside a tick: more than nine tick
    // lengths (the start at 09:30:00 gives 510 ms), never the full ten.
    EXPECT_GE(elapsed, std::chrono::milliseconds(494));
}

TEST(Platform, RealWindowUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    e2e::TempDir dir;
    e2e::Run run;
    // A full path is needed because execve does not search PATH.
    run.program = "/usr/bin/xvfb-run";
    // The -a option lets xvfb-run pick a free server number, so runs side by side do not collide,
    // and -s hands the next argument to the server.
    run.arguments = {"-a", "-s", "-screen 0 1024x768x24", probe(), "graphics"};
    run.folder = dir.path;
    run.keys = "snap:window \"q\"";
    // The default is headless, so the window has to be asked for. The dummy driver lets SDL start
    // on a machine without a sound device.
    run.environment = {{"ZESTA_DISPLAY", "sdl"}, {"SDL_AUDIODRIVER", "dummy"}};
    const auto result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "graphics key 113 at 09:30:00\n");
    // The snapshot holds the bare 640 x 480 picture, without the border that the window shows
    // round it.
    EXPECT_EQ(e2e::png_size(dir.file("window.png")), (e2e::PngSize{640, 480}));
}

// What the window shows, read back from the X server after each present, is
// the screen's picture pixel for pixel, at 1:1 and doubled on a large desktop.
TEST(Platform, TheWindowShowsTheScreenPixelForPixel) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    const std::string checker = e2e::built("tests/e2e/platform/window_check");
    if (!std::filesystem::exists(checker)) GTEST_SKIP() << "built without Xlib";
    // With its 16 pixel borders the picture takes 672 x 512. Doubled, that is 1344 x 1024, which
    // fits the second desktop but not the first, so the two sizes cover both scales.
    for (const char* screen : {"1024x768x24", "1920x1200x24"}) {
        SCOPED_TRACE(screen);
        e2e::TempDir dir;
        e2e::Run run;
        run.program = "/usr/bin/xvfb-run";
        run.arguments = {"-a", "-s", std::string("-screen 0 ") + screen, checker};
        run.folder = dir.path;
        run.environment = {{"ZESTA_DISPLAY", "sdl"}, {"SDL_AUDIODRIVER", "dummy"}};
        run.timeout_s = 60;
        const auto result = e2e::run(run);
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        EXPECT_EQ(result.out, "window matches\n");
    }
}

// A real window under Xvfb with a UK, a German and a French keyboard: each key
// types the character on it, as its PC character (the probe prints KeyCodes).
TEST(Platform, RealWindowTypesWhatEachLayoutHasOnItsKeys) {
    if (std::system("command -v Xvfb xdotool setxkbmap xkbcomp >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb, xdotool or the keyboard tools are not installed";
    // The keys are X keysym names and the codes are those of the PC's character set, where the
    // pound sign is 156 and u with diaeresis 129. Each list of codes has one more entry than its
    // keys: 113 is "q", which ends the probe.
    const struct {
        const char* layout;
        const char* keys;
        const char* codes;
    } cases[] = {
        {"gb", "quotedbl sterling numbersign at", "34 156 35 64 113"},
        {"de", "z y udiaeresis odiaeresis ssharp", "122 121 129 148 225 113"},
        {"fr", "a eacute egrave ccedilla agrave", "97 130 138 135 133 113"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        e2e::TempDir dir;
        e2e::Run run;
        run.program = "/bin/sh";
        run.arguments = {e2e::source("tests/e2e/platform/layout_keys.sh"), probe(), c.layout,
                         dir.file("keys.out")};
        std::istringstream keys(c.keys);
        // Each key name becomes an argument of its own after the four fixed ones, so the gb case
        // passes eight in all.
        for (std::string key; keys >> key;) run.arguments.push_back(key);
        run.folder = dir.path;
        run.environment = {{"ZESTA_DISPLAY", "sdl"}, {"SDL_AUDIODRIVER", "dummy"},
                           {"LC_ALL", "C.UTF-8"}};
        run.timeout_s = 60;
        const auto result = e2e::run(run);
        // The skip returns from the whole test, so layouts later in the list are not tried either.
        if (result.status == 77) GTEST_SKIP() << "the layout cannot be set: " << result.err;
        EXPECT_EQ(result.status, 0) << result.err;
        std::istringstream lines(e2e::read_file(dir.file("keys.out")));
        std::string codes;
        // A line such as "graphics key 34 at 09:30:00" yields 34 as its third word. The rest must
        // be read away, or the next round would take "at" for the first word of a new line.
        for (std::string who, word, code; lines >> who >> word >> code;) {
            codes += (codes.empty() ? "" : " ") + code;
            std::string rest;
            std::getline(lines, rest);
        }
        EXPECT_EQ(codes, c.codes);
    }
}

}  // namespace
