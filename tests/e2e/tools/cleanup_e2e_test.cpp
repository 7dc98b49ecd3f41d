// cleanup run headless on folders of its own: what it lists, what it
// deletes, and what it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/support/run.h"
#include "tests/e2e/tools/text_screen.h"

namespace {

using e2e::TextScreen;

const std::string question_first =
    "             This utility will delete the following student files:";
const std::string question_second = "                     Press ESC to abort SPACE to continue.";
const std::string done_first = "                                   All Done.";
const std::string done_second = "                              Press SPACE to exit.";
constexpr uint8_t white_on_red = 0x4F, white_on_blue = 0x1F, black_on_grey = 0x70;

e2e::Result run_cleanup(const e2e::TempDir& dir, const std::string& keys) {
    e2e::Run run;
    run.program = e2e::built("tools/cleanup/cleanup");
    run.folder = dir.path;
    run.keys = keys;
    return e2e::run(run);
}

// The run leaves its key script, trace and output in the folder too.
void make_files(const e2e::TempDir& dir, const std::vector<std::string>& names) {
    for (const auto& name : names) e2e::write_file(dir.file(name), "work of " + name);
}

std::string listed_at(const TextScreen& screen, int index) {
    int column = 1 + (index / 23) * 9, row = 3 + index % 23;
    std::string slot = screen.text_from(column, row).substr(0, 9);
    return slot.substr(0, slot.find_last_not_of(' ') + 1);
}

class CleanupTitle : public testing::TestWithParam<const char*> {};

// The title file, in any letter case, and the theme file stay; the two work
// files are listed, then shown in the new colours and deleted.
TEST_P(CleanupTitle, ListsAndDeletesOnlyTheWorkFiles) {
    e2e::TempDir dir;
    make_files(dir, {GetParam(), "LESSON.THM", "K3J9QZ0A", "M2P7W1XB"});
    auto result = run_cleanup(dir, "snap:list Space snap:done Space");
    EXPECT_EQ(result.status, 0) << result.err;

    auto list = e2e::read_text_screen(dir.path, "list");
    ASSERT_TRUE(list.valid);
    EXPECT_EQ(list.row(1), question_first);
    EXPECT_EQ(list.row(2), question_second);
    EXPECT_EQ(list.attribute(80, 2), white_on_red);
    EXPECT_EQ(list.row(3), "K3J9QZ0A");
    EXPECT_EQ(list.row(4), "M2P7W1XB");
    EXPECT_EQ(list.row(5), "") << e2e::screen_text(list);
    EXPECT_EQ(list.attribute(1, 3), white_on_blue);

    auto done = e2e::read_text_screen(dir.path, "done");
    ASSERT_TRUE(done.valid);
    EXPECT_EQ(done.row(1), done_first);
    EXPECT_EQ(done.row(2), done_second);
    EXPECT_EQ(done.row(3), "K3J9QZ0A");
    for (int column = 1; column <= 9; ++column)
        EXPECT_EQ(done.attribute(column, 4), black_on_grey) << "column " << column;
    EXPECT_EQ(done.attribute(10, 4), white_on_blue);

    EXPECT_TRUE(e2e::file_exists(dir.file(GetParam())));
    EXPECT_TRUE(e2e::file_exists(dir.file("LESSON.THM")));
    EXPECT_FALSE(e2e::file_exists(dir.file("K3J9QZ0A")));
    EXPECT_FALSE(e2e::file_exists(dir.file("M2P7W1XB")));
}

INSTANTIATE_TEST_SUITE_P(Case, CleanupTitle, testing::Values("TITLE", "title", "Title"));

// Read-only files, names DOS could not have held, hidden files and folders
// are neither listed nor deleted; the student index goes like a work file.
TEST(Cleanup, LeavesWhatIsNoWorkFileAndTakesTheIndex) {
    e2e::TempDir dir;
    make_files(dir, {"ZQFILE", "NOTES", "teachers_notes", ".hidden", "MY WORK"});
    ASSERT_EQ(chmod(dir.file("NOTES").c_str(), 0444), 0);
    ASSERT_EQ(mkdir(dir.file("STUDENTS").c_str(), 0755), 0);
    auto result = run_cleanup(dir, "snap:list Space Space");
    EXPECT_EQ(result.status, 0) << result.err;

    auto list = e2e::read_text_screen(dir.path, "list");
    ASSERT_TRUE(list.valid);
    EXPECT_EQ(list.row(3), "ZQFILE");
    EXPECT_EQ(list.row(4), "") << e2e::screen_text(list);

    EXPECT_FALSE(e2e::file_exists(dir.file("ZQFILE")));
    for (const char* kept : {"NOTES", "teachers_notes", ".hidden", "MY WORK", "STUDENTS"})
        EXPECT_TRUE(e2e::file_exists(dir.file(kept))) << kept;
}

// Esc aborts, and so do Ctrl-C and Ctrl-Break: none of them deletes anything.
TEST(Cleanup, EscapeCtrlCAndCtrlBreakLeaveEveryFile) {
    for (const char* key : {"Esc", "key:0x2E03", "key:0"}) {
        e2e::TempDir dir;
        make_files(dir, {"K3J9QZ0A", "M2P7W1XB", "ZQFILE"});
        auto result = run_cleanup(dir, std::string("snap:list ") + key);
        EXPECT_EQ(result.status, 0) << key << result.err;
        auto list = e2e::read_text_screen(dir.path, "list");
        ASSERT_TRUE(list.valid) << key;
        EXPECT_EQ(list.row(5), "ZQFILE") << key;
        for (const char* kept : {"K3J9QZ0A", "M2P7W1XB", "ZQFILE"})
            EXPECT_TRUE(e2e::file_exists(dir.file(kept))) << key << " " << kept;
    }
}

// Anywhere but a lesson's data folder (one holding ZQFILE or a title file,
// as plain files in any letter case) the files without an extension are
// someone's own: cleanup says so on stderr and ends with status 1 before it
// shows or deletes anything.
TEST(Cleanup, OutsideADataFolderItDeletesNothingAndShowsNothing) {
    const std::string refused =
        "cleanup deletes every file without an extension, so it runs only in a lesson's data "
        "folder (one that holds ZQFILE or a lesson's title file). Nothing was deleted.\n";
    struct Case {
        std::vector<std::string> files;
        const char* folder;  // a folder made there, "" for none
        bool data_folder;
    };
    const Case cases[] = {
        {{"LICENSE", "Makefile", "README", "notes", "todo"}, "", false},
        {{"LICENSE", "README"}, "ZQFILE", false},  // a folder named so is no index
        {{"LICENSE", "README", "zqfile"}, "", true},
        {{"LICENSE", "README", "TITLE"}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.back() + "/" + c.folder);
        e2e::TempDir dir;
        make_files(dir, c.files);
        if (*c.folder != '\0') {
            ASSERT_EQ(mkdir(dir.file(c.folder).c_str(), 0755), 0);
        }
        auto result = run_cleanup(dir, "snap:list Space Space");
        if (c.data_folder) {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_TRUE(e2e::file_exists(dir.file("list.txt")));
            EXPECT_FALSE(e2e::file_exists(dir.file("LICENSE")));
            continue;
        }
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, refused);
        EXPECT_FALSE(e2e::file_exists(dir.file("list.txt")));
        for (const auto& name : c.files) EXPECT_TRUE(e2e::file_exists(dir.file(name))) << name;
    }
}

std::string work_name(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "W%04d", n);
    return name;
}

// Eight columns of 23 names: the first 184 in search order go, the rest stay.
TEST(Cleanup, TwoHundredCandidatesFillTheListAndTheRestStay) {
    e2e::TempDir dir;
    std::vector<std::string> names;
    for (int n = 0; n < 200; ++n) names.push_back(work_name(n));
    make_files(dir, names);
    make_files(dir, {"title"});
    auto result = run_cleanup(dir, "snap:list Space snap:done Space");
    EXPECT_EQ(result.status, 0) << result.err;

    auto list = e2e::read_text_screen(dir.path, "list");
    ASSERT_TRUE(list.valid);
    for (int index : {0, 22, 23, 100, 183})
        EXPECT_EQ(listed_at(list, index), work_name(index)) << index;
    EXPECT_EQ(list.text_from(64, 25), work_name(183));
    EXPECT_EQ(list.text_from(73, 3), "");

    auto done = e2e::read_text_screen(dir.path, "done");
    ASSERT_TRUE(done.valid);
    EXPECT_EQ(done.attribute(72, 25), black_on_grey);
    EXPECT_EQ(done.attribute(73, 25), white_on_blue);

    for (int n = 0; n < 200; ++n)
        EXPECT_EQ(e2e::file_exists(dir.file(work_name(n))), n >= 184) << work_name(n);
}

TEST(Cleanup, EmptyFolderSaysSoAndIsDone) {
    e2e::TempDir dir;
    make_files(dir, {"title", "LESSON.THM"});
    auto result = run_cleanup(dir, "snap:list Space snap:done Space");
    EXPECT_EQ(result.status, 0) << result.err;
    auto list = e2e::read_text_screen(dir.path, "list");
    ASSERT_TRUE(list.valid);
    EXPECT_EQ(list.row(3), "No files found to process.");
    auto done = e2e::read_text_screen(dir.path, "done");
    ASSERT_TRUE(done.valid);
    EXPECT_EQ(done.row(1), done_first);
    EXPECT_EQ(done.row(3), "No files found to process.");
    EXPECT_TRUE(e2e::file_exists(dir.file("LESSON.THM")));
}

// Started by hand with no display server and no terminal: one line on
// stderr and status 1 before any file is touched. With a key script, or with
// ZESTA_DISPLAY=headless, the headless backend runs as for the tests.
TEST(Cleanup, WithoutADisplayItStartsOnlyForAKeyScript) {
    const std::string no_display =
        "No display: start Zesta in a desktop session, in a terminal (for the text tools), or "
        "set ZESTA_DISPLAY=headless with a key script.\n";
    struct Case {
        const char* display;
        const char* keys;
        int status;
        const char* err;
        bool files_kept;
    };
    const Case cases[] = {
        {"", "", 1, no_display.c_str(), true},
        {"", "Space Space", 0, "", false},
        {"headless", "", 3, "key script ended\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display) + " / " + c.keys);
        e2e::TempDir dir;
        make_files(dir, {"title", "K3J9QZ0A"});
        e2e::Run run;
        run.program = e2e::built("tools/cleanup/cleanup");
        run.folder = dir.path;
        run.keys = c.keys;
        run.environment = {{"ZESTA_DISPLAY", c.display}, {"WAYLAND_DISPLAY", ""}};
        auto result = e2e::run(run);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(e2e::file_exists(dir.file("K3J9QZ0A")), c.files_kept);
    }
    // A graphics program ends the same way, before its screen is set up.
    e2e::TempDir dir;
    e2e::Run run = e2e::scene_run(dir, {"message"}, "");
    run.environment = {{"ZESTA_DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    auto result = e2e::run(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, no_display);
}

}  // namespace
