// The build tree's launcher, zesta, as run.sh calls it: a file named on the
// command line is found from the folder it was typed in, although the
// program starts in the lesson folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/e2e/support/run.h"

namespace {

e2e::Run launcher_run(const e2e::TempDir& dir, const std::string& typed_in,
                      std::vector<std::string> words) {
    e2e::Run run;
    run.program = e2e::built("tools/zesta/zesta");
    run.arguments = std::move(words);
    run.folder = typed_in;
    run.environment["ZESTA_SNAP_DIR"] = dir.path;
    run.environment["ZESTA_TRACE"] = dir.file("trace.txt");
    run.environment["ZESTA_LESSON_DIR"] = dir.file("my lesson");
    return run;
}

TEST(Launcher, WpdemoShowsAFileNamedFromTheFolderItWasTypedIn) {
    e2e::TempDir dir;
    const e2e::Result result =
        e2e::run(launcher_run(dir, e2e::source(""), {"wpdemo", "lessons/demo/title"}));
    EXPECT_EQ(result.status, 3) << result.err;
    const std::string screen = e2e::read_file(dir.file("end.txt"));
    EXPECT_NE(screen.find("Let's Write a Paragraph"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Trouble with file"), std::string::npos) << screen;
    EXPECT_EQ(e2e::read_file(dir.file("my lesson/wp.cfg")),
              e2e::built("tools/wpdemo/wpdemo") + "\r\n");
}

TEST(Launcher, KwpackWritesInTheFolderItWasTypedIn) {
    e2e::TempDir dir;
    mkdir(dir.file("work here").c_str(), 0755);
    const e2e::Result result = e2e::run(
        launcher_run(dir, dir.file("work here"),
                     {"kwpack", "unpack", e2e::source("lessons/demo/animals.thm"), "animals.txt"}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(e2e::read_file(dir.file("work here/animals.txt")).rfind("My Favorite Animal\r\n", 0),
              0u);
    EXPECT_FALSE(e2e::file_exists(dir.file("my lesson")));
}

TEST(Launcher, AFolderWithoutTitleIsRefusedWithOneLine) {
    e2e::TempDir dir;
    mkdir(dir.file("notes").c_str(), 0755);
    e2e::write_file(dir.file("notes/list.txt"), "not a lesson");
    const e2e::Result result =
        e2e::run(launcher_run(dir, dir.path, {"wpdemo", "--lesson", "notes"}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zesta: \"" + dir.file("notes") +
                              "\" is not a lesson folder: it has no \"title\" file\n");
}

// zesta cleanup runs in the lesson's data folder as DIRECTOR.CFG names it,
// not in the lesson folder; a data folder that is not there is refused.
TEST(Launcher, CleanupRunsInTheDataFolderThatDirectorCfgNames) {
    e2e::TempDir dir;
    const std::string lesson = dir.file("class");
    mkdir(lesson.c_str(), 0755);
    e2e::copy_folder(e2e::source("lessons/demo"), lesson);
    e2e::write_file(lesson + "/DIRECTOR.CFG", "STUDENTS\r\n");
    e2e::write_file(lesson + "/NOTES", "the teacher's own");
    mkdir((lesson + "/STUDENTS").c_str(), 0755);
    for (const char* name : {"ZQFILE", "K3J9QZ0A"})
        e2e::write_file(lesson + "/STUDENTS/" + name, "work");
    e2e::Run run = launcher_run(dir, dir.path, {"cleanup", "--lesson", "class"});
    run.keys = "Space Space";
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(e2e::file_exists(lesson + "/STUDENTS/ZQFILE"));
    EXPECT_FALSE(e2e::file_exists(lesson + "/STUDENTS/K3J9QZ0A"));
    EXPECT_TRUE(e2e::file_exists(lesson + "/NOTES"));

    e2e::write_file(lesson + "/DIRECTOR.CFG", "MISSING\r\n");
    result = e2e::run(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zesta: the data folder \"" + lesson +
                              "/MISSING\" that DIRECTOR.CFG in \"" + lesson +
                              "\" names does not exist\n");
    EXPECT_TRUE(e2e::file_exists(lesson + "/NOTES"));
}

// The launcher refuses a lesson it cannot use with one line, and makes
// nothing: a --lesson that names a file, a HOME that is not there.
TEST(Launcher, ALessonFolderItCannotUseIsRefusedAndNothingIsMade) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("notes.txt"), "not a folder");
    e2e::Result result = e2e::run(launcher_run(dir, dir.path, {"writer", "--lesson", "notes.txt"}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zesta: \"" + dir.file("notes.txt") + "\" is not a folder\n");

    e2e::Run run = launcher_run(dir, dir.path, {"writer"});
    run.environment["ZESTA_LESSON_DIR"] = "";
    run.environment["HOME"] = dir.file("nonexistent-home");
    result = e2e::run(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zesta: HOME (" + dir.file("nonexistent-home") +
                              ") does not exist: name the lesson folder with --lesson DIR\n");
    EXPECT_FALSE(e2e::file_exists(dir.file("nonexistent-home")));
}

}  // namespace
