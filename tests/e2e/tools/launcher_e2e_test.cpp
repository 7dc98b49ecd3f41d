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

}  // namespace
