// The launcher's command line and the making ready of the lesson folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/zesta/command_line.h"
#include "tools/zesta/data_folder.h"
#include "tools/zesta/lesson_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace zesta::launcher;

TEST(LauncherCommandLine, FindsTheProgramTheLessonAndTheFilesFromTheFolderTyped) {
    struct Case {
        std::vector<std::string> words;
        const char* program;
        const char* lesson;  // "" = none named
        std::vector<std::string> arguments;
    };
    // Relative paths are resolved against /home/ann and normalised, so "../l" becomes /home/l.
    // With no words at all the program is writer. After "--" a word is a file even if it looks
    // like an option. The words of kwpack stay as typed: in.txt is not made absolute.
    const Case cases[] = {
        {{}, "writer", "", {}},
        {{"zq-te"}, "zq-te", "", {}},
        {{"writer", "--lesson", "/mnt/share/my lesson"}, "writer", "/mnt/share/my lesson", {}},
        {{"--lesson=class 1", "cleanup"}, "cleanup", "/home/ann/class 1", {}},
        {{"--lesson", "../l", "classview"}, "classview", "/home/l", {}},
        {{"wpdemo", "notes.txt"}, "wpdemo", "", {"/home/ann/notes.txt"}},
        {{"wpdemo", "lessons/demo/../demo/title"}, "wpdemo", "", {"/home/ann/lessons/demo/title"}},
        {{"wpdemo", "/tmp/a b.txt", "--lesson", "x"}, "wpdemo", "/home/ann/x", {"/tmp/a b.txt"}},
        {{"wpdemo"}, "wpdemo", "", {}},
        {{"wpdemo", "--", "--lesson"}, "wpdemo", "", {"/home/ann/--lesson"}},
        {{"kwpack", "pack", "in.txt", "out.thm"}, "kwpack", "", {"pack", "in.txt", "out.thm"}},
        // Every word after kwpack is its own, options included.
        {{"kwpack", "--help"}, "kwpack", "", {"--help"}},
        {{"kwpack", "pack", "a", "--lesson", "l"}, "kwpack", "", {"pack", "a", "--lesson", "l"}},
    };
    for (const Case& c : cases) {
        // The brackets keep word borders visible in the trace, so one word with a blank in it does
        // not look like two.
        std::ostringstream words;
        for (const std::string& word : c.words) words << "[" << word << "]";
        SCOPED_TRACE(words.str());
        const Parsed parsed = parse_command_line(c.words, "/home/ann");
        // Stops at an unexpected error, and the null check below does the same, since the later
        // lines read through the program pointer.
        ASSERT_EQ(parsed.error, "");
        EXPECT_FALSE(parsed.help);
        ASSERT_NE(parsed.launch.program, nullptr);
        EXPECT_STREQ(parsed.launch.program->name, c.program);
        // value_or turns a lesson that was not named into the "" of the table.
        EXPECT_EQ(parsed.launch.lesson.value_or("").string(), c.lesson);
        EXPECT_EQ(parsed.launch.arguments, c.arguments);
    }
}

TEST(LauncherCommandLine, RefusesWordsThatMakeNoSenseWithALineSayingWhy) {
    struct Case {
        std::vector<std::string> words;
        const char* error;
    };
    // An empty value after "--lesson=" is refused like a missing one. In the last row --lesson
    // stands before kwpack and is thus the launcher's own option; behind kwpack it would be passed
    // on, as the table of the test above shows.
    const Case cases[] = {
        {{"word"}, "unknown program \"word\""},
        {{"writer", "notes.txt"}, "writer takes no arguments (\"notes.txt\")"},
        {{"wpdemo", "a", "b"}, "wpdemo shows one file, not 2"},
        {{"writer", "--lesson"}, "--lesson needs a folder"},
        {{"--lesson=", "writer"}, "--lesson needs a folder"},
        {{"--lesson", "l", "kwpack", "pack", "a", "b"},
         "kwpack works on the files it is given; it takes no --lesson"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parse_command_line(c.words, "/home/ann").error, c.error);
    }
    EXPECT_TRUE(parse_command_line({"writer", "--help"}, "/").help);
}

// The usage names every program of the table, so a program added to the
// table cannot be left out of it.
TEST(LauncherCommandLine, TheUsageNamesEveryProgram) {
    const std::string text = usage();
    // The two blanks before the name and the one after it demand an entry of its own, so a name
    // inside a longer word does not count.
    for (const ProgramKind& kind : program_kinds())
        EXPECT_NE(text.find(std::string("  ") + kind.name + " "), std::string::npos) << kind.name;
}

// A scratch folder with a small demo lesson and a stand-in word processor.
class LessonFolder : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/zesta-launcher-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        places.demo_lesson = root / "demo";
        fs::create_directories(places.demo_lesson);
        // The demo consists of three files, a number the link test below relies on when it counts
        // what is in the folder.
        write(places.demo_lesson / "title", "PARAGRAF.LSN\r\nA Lesson\r\nZesta\r\n");
        // The bare name here differs from the full path that a prepared folder must hold, so a
        // plain copy of this file would be noticed.
        write(places.demo_lesson / "wp.cfg", "wpdemo\r\n");
        write(places.demo_lesson / "animals.thm", "Animals\r\n");
        places.wpdemo = root / "bin" / "wpdemo";
        make_program(places.wpdemo);
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces the content of an existing file but makes no parent folder. The stream is a
    // temporary, so the file is closed before the next statement and prepare sees the whole text.
    static void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Gives "" for a file that cannot be opened, so a comparison with real text also proves that
    // the file is there.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The mode is what makes this a program: a file made by write alone gets no execute permission
    // and is refused as a word processor.
    static void make_program(const fs::path& path) {
        fs::create_directories(path.parent_path());
        write(path, "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
    }
    // Both messages are cleared first, so what a test reads afterwards comes from this call and
    // not from an earlier one. `named` says that the user gave the folder: a missing one is then
    // an error, while the default folder is created.
    bool prepare(const fs::path& folder, bool named) {
        error.clear();
        warning.clear();
        return lesson_folder_prepare(folder, named, places, error, warning);
    }

    fs::path root;
    LessonPlaces places;
    std::string error, warning;
};

TEST_F(LessonFolder, TheDefaultFolderIsMadeFromTheDemoAndKeepsWhatItHas) {
    const fs::path folder = root / "home" / ".zesta" / "lesson";
    ASSERT_TRUE(prepare(folder, false)) << error;
    EXPECT_EQ(read(folder / "animals.thm"), "Animals\r\n");
    EXPECT_EQ(read(folder / "wp.cfg"), places.wpdemo.string() + "\r\n");

    // Sets up four states for the second run: a changed demo file, a file the demo does not have,
    // a deleted title and a file new in the demo. The first two must survive and the other two
    // must be filled in.
    write(folder / "animals.thm", "changed by the teacher\r\n");
    write(folder / "K3J9QX0A", "saved work");
    fs::remove(folder / "title");
    write(places.demo_lesson / "food.thm", "Food\r\n");
    ASSERT_TRUE(prepare(folder, false)) << error;
    EXPECT_EQ(read(folder / "animals.thm"), "changed by the teacher\r\n");
    EXPECT_EQ(read(folder / "K3J9QX0A"), "saved work");
    EXPECT_TRUE(fs::exists(folder / "title"));
    EXPECT_EQ(read(folder / "food.thm"), "Food\r\n");
}

TEST_F(LessonFolder, ANamedFolderGetsTheDemoOnlyWhenEmpty) {
    const fs::path fresh = root / "fresh";
    fs::create_directories(fresh);
    ASSERT_TRUE(prepare(fresh, true)) << error;
    EXPECT_TRUE(fs::exists(fresh / "animals.thm"));

    // A folder with a title file is a lesson already, even if the name is in capitals, so nothing
    // of the demo may be added to it.
    const fs::path teachers = root / "class";
    fs::create_directories(teachers);
    write(teachers / "TITLE", "LESSON.LSN\r\nOur Lesson\r\nZesta\r\n");
    ASSERT_TRUE(prepare(teachers, true)) << error;
    EXPECT_FALSE(fs::exists(teachers / "animals.thm"));
    EXPECT_FALSE(fs::exists(teachers / "title"));
}

TEST_F(LessonFolder, AFolderThatCannotBeALessonIsNamedInTheError) {
    // A mistyped folder name must not leave a new folder behind, hence the check that it still
    // does not exist.
    EXPECT_FALSE(prepare(root / "missing", true));
    EXPECT_EQ(error, "the lesson folder \"" + (root / "missing").string() + "\" does not exist");
    EXPECT_FALSE(fs::exists(root / "missing"));

    fs::create_directories(root / "notes");
    write(root / "notes" / "list.txt", "not a lesson");
    EXPECT_FALSE(prepare(root / "notes", true));
    EXPECT_EQ(error, "\"" + (root / "notes").string() +
                         "\" is not a lesson folder: it has no \"title\" file");

    write(root / "a file", "not a folder");
    EXPECT_FALSE(prepare(root / "a file", true));
    EXPECT_EQ(error, "\"" + (root / "a file").string() + "\" is not a folder");

    // This changes the fixture's places for the rest of the test, so it comes last. The folder is
    // passed as the default one, which needs the demo to be made from.
    places.demo_lesson = root / "no-demo";
    EXPECT_FALSE(prepare(root / "home", false));
    EXPECT_NE(error.find("the demo lesson"), std::string::npos) << error;
}

// wp.cfg is kept when it names a program writer would find from the lesson
// folder (absolute, relative, in other letter case, packed or plain), and
// else names the stand-in.
TEST_F(LessonFolder, WpCfgIsKeptWhenItNamesAProgramThatExists) {
    const fs::path folder = root / "lesson";
    ASSERT_TRUE(prepare(folder, false)) << error;
    // The name is in small letters while a row below asks for "tools\MYWP", which takes both the
    // backslash and the other letter case to resolve.
    make_program(folder / "tools" / "mywp");
    make_program(root / "opt" / "Real WP");
    write(folder / "notes.txt", "");
    struct Case {
        std::string wp_cfg;
        bool kept;
    };
    const Case cases[] = {
        {(root / "opt" / "Real WP").string() + "\r\n", true},
        {"tools\\MYWP\r\n", true},
        {"tools/mywp", true},
        {"notes.txt\r\n", false},  // not a program
        {"tools\r\n", false},      // a folder
        {"C:\\WP51\\WP.EXE\r\n", false},
        {"\r\n", false},
        {"KW\x01", false},  // a damaged packed file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wp_cfg);
        write(folder / "wp.cfg", c.wp_cfg);
        ASSERT_TRUE(prepare(folder, true)) << error;
        // A kept file must match byte for byte: "tools/mywp" has no line end and must not gain
        // one.
        EXPECT_EQ(read(folder / "wp.cfg"), c.kept ? c.wp_cfg : places.wpdemo.string() + "\r\n");
        EXPECT_EQ(warning, "");
    }
}

// Deleting wp.cfg is how a teacher turns the word processor off (no F5), so
// a lesson folder that has been made never gets one back; and a file the
// folder has in other letter case is the one the programs read, so the demo's
// is not put beside it.
TEST_F(LessonFolder, AMissingWpCfgStaysMissingAndNoDemoFileDoublesAFileInOtherCase) {
    const fs::path teachers = root / "class";
    fs::create_directories(teachers);
    write(teachers / "title", "LESSON.LSN\r\nOur Lesson\r\nZesta\r\n");
    ASSERT_TRUE(prepare(teachers, true)) << error;
    EXPECT_FALSE(fs::exists(teachers / "wp.cfg"));

    const fs::path mine = root / "home" / ".zesta" / "lesson";
    ASSERT_TRUE(prepare(mine, false)) << error;
    EXPECT_TRUE(fs::exists(mine / "wp.cfg"));
    fs::remove(mine / "wp.cfg");
    // These renames only mean something where file names are case sensitive; elsewhere the checks
    // for the small-letter names below would find the same files.
    fs::rename(mine / "title", mine / "TITLE");
    fs::rename(mine / "animals.thm", mine / "ANIMALS.THM");
    ASSERT_TRUE(prepare(mine, false)) << error;
    EXPECT_FALSE(fs::exists(mine / "wp.cfg"));
    EXPECT_FALSE(fs::exists(mine / "title"));
    EXPECT_FALSE(fs::exists(mine / "animals.thm"));
}

// With DIRECTOR.CFG saying CURRENT the students can write the lesson folder,
// so whoever runs the launcher there must not write through a name someone
// else may have put in place beforehand.
TEST_F(LessonFolder, WpCfgIsNeverWrittenThroughALinkLeftInTheFolder) {
    const fs::path folder = root / "shared";
    ASSERT_TRUE(prepare(folder, false)) << error;
    // Names something that is no program, which forces prepare to write wp.cfg again. With a
    // usable name nothing would be written and the links would not be put to the test.
    write(folder / "wp.cfg", "notes.txt\r\n");
    write(root / "teachers-file", "the teacher's own text");
    // Names that a temporary file for the new wp.cfg might plausibly have. Writing through one of
    // them would change the teacher's file.
    for (const char* name : {".wp.cfg.new", ".wp.cfg.tmp", "wp.cfg.new"})
        fs::create_symlink(root / "teachers-file", folder / name);
    ASSERT_TRUE(prepare(folder, true)) << error;
    EXPECT_EQ(read(folder / "wp.cfg"), places.wpdemo.string() + "\r\n");
    EXPECT_EQ(read(root / "teachers-file"), "the teacher's own text");
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    // Each count in a set is 0 or 1, so the sum is 3 only if all three links are still in place.
    EXPECT_EQ(names.count(".wp.cfg.new") + names.count(".wp.cfg.tmp") + names.count("wp.cfg.new"),
              3u);
    EXPECT_EQ(names.size(), 3u + 3u);  // title, animals.thm, wp.cfg and the three links
}

TEST_F(LessonFolder, TheDefaultFolderComesFromTheEnvironment) {
    std::string error;
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv. An empty HOME and an unset one look alike here, and both end up unset.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("ZESTA_LESSON_DIR", "rel/lesson", 1);
    EXPECT_EQ(lesson_folder_choose(std::nullopt, "/home/ann", error), "/home/ann/rel/lesson");
    EXPECT_EQ(lesson_folder_choose(fs::path("/named"), "/home/ann", error), "/named");
    // ZESTA_LESSON_DIR is used ahead of HOME, so it has to go before HOME can decide.
    unsetenv("ZESTA_LESSON_DIR");
    setenv("HOME", root.c_str(), 1);
    EXPECT_EQ(lesson_folder_choose(std::nullopt, "/x", error), root / ".zesta" / "lesson");
    // A HOME that is not there is no place to make a lesson folder in.
    const fs::path missing = root / "nonexistent-home";
    setenv("HOME", missing.c_str(), 1);
    EXPECT_EQ(lesson_folder_choose(std::nullopt, "/x", error), "");
    EXPECT_EQ(error, "HOME (" + missing.string() +
                         ") does not exist: name the lesson folder with --lesson DIR");
    EXPECT_FALSE(fs::exists(missing));
    unsetenv("HOME");
    EXPECT_EQ(lesson_folder_choose(std::nullopt, "/x", error), "");
    EXPECT_EQ(error, "HOME is not set: name the lesson folder with --lesson DIR");
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

// zesta cleanup's folder: the data folder DIRECTOR.CFG names, found as
// writer finds it from the lesson folder.
TEST_F(LessonFolder, TheDataFolderIsTheOneDirectorCfgNames) {
    const fs::path lesson = root / "lesson";
    fs::create_directories(lesson / "Students");
    fs::create_directories(root / "share" / "class" / "data");
    // The ENVIRONMENT row expects these three values joined in this order: the share, then
    // "class", then "data".
    setenv("HV", (root / "share").c_str(), 1);
    setenv("G", "class", 1);
    setenv("D", "data", 1);
    struct Case {
        const char* line;
        fs::path folder;  // "" = refused
    };
    const Case cases[] = {
        {"CURRENT", lesson},
        {"current", lesson},
        {"STUDENTS", lesson / "Students"},  // in any letter case, as writer finds it
        {"students\\", lesson / "Students"},
        {"ENVIRONMENT", root / "share" / "class" / "data"},
        {"C:\\no\\such\\folder", ""},
        {"MISSING", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write(lesson / "DIRECTOR.CFG", std::string(c.line) + "\r\n");
        // A fresh string for each case, so a message from an earlier row cannot pass for this one.
        // It also hides the fixture's member of the same name.
        std::string error;
        EXPECT_EQ(data_folder_find(lesson, error), c.folder);
        // Exactly one of the two is given: a folder with no message, or a message with no folder.
        EXPECT_EQ(error.empty(), !c.folder.empty()) << error;
    }
    std::string error;
    write(lesson / "DIRECTOR.CFG", "MISSING\r\n");
    // The result is ignored because the MISSING row above has checked it; this call is for the
    // wording of the message.
    data_folder_find(lesson, error);
    EXPECT_EQ(error, "the data folder \"" + (lesson / "MISSING").string() +
                         "\" that DIRECTOR.CFG in \"" + lesson.string() +
                         "\" names does not exist");
    fs::remove(lesson / "DIRECTOR.CFG");
    EXPECT_EQ(data_folder_find(lesson, error), "");
    EXPECT_EQ(error, "\"" + lesson.string() + "\" has no DIRECTOR.CFG to name its data folder");
    // The environment outlives the fixture, so the variables would otherwise reach tests that run
    // later in this process.
    for (const char* name : {"HV", "G", "D"}) unsetenv(name);
}

}  // namespace
