// The installation as `cmake --install --prefix /usr` stages it under a
// DESTDIR (the fixture install_into_staging_folder): its files, the desktop
// entries and manual pages checked by the system's own tools, and the
// installed launcher starting writer in a fresh lesson folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/e2e/support/run.h"

namespace {

namespace fs = std::filesystem;

const std::string usr = std::string(ZESTA_INSTALL_ROOT) + "/usr";

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The programs this version has, and so installs.
std::set<std::string> programs() {
    std::set<std::string> names = {"wpdemo", "cleanup", "kwpack", "lessoncheck"};
    if (ZESTA_HAS_WRITER) names.insert("writer");
    if (ZESTA_HAS_ZQ_TE) names.insert("zq-te");
    if (ZESTA_HAS_CLASSVIEW) names.insert("classview");
    return names;
}

e2e::Result run_tool(const std::string& program, std::vector<std::string> arguments) {
    e2e::TempDir dir;
    e2e::Run run;
    run.program = program;
    run.arguments = std::move(arguments);
    run.folder = dir.path;
    return e2e::run(run);
}

// Only the launcher is on the path: the programs' names (writer, cleanup)
// are common words, so they lie in the package's own folder.
TEST(Installed, OnlyTheLauncherIsOnThePathAndTheProgramsLieInTheirOwnFolder) {
    EXPECT_EQ(names_in(usr + "/bin"), std::set<std::string>{"zesta"});
    EXPECT_EQ(names_in(usr + "/libexec/zesta"), programs());
    std::set<std::string> pages = {"zesta.1.gz"};
    for (const std::string& program : programs()) pages.insert(program + ".1.gz");
    EXPECT_EQ(names_in(usr + "/share/man/man1"), pages);
    // gzip -n: no name or time in the header (bytes 4 to 7 are the time).
    const std::string page = e2e::read_file(usr + "/share/man/man1/zesta.1.gz");
    ASSERT_GT(page.size(), 10u);
    EXPECT_EQ(page.substr(0, 2), "\x1f\x8b");
    EXPECT_EQ(page.substr(4, 4), std::string(4, '\0'));
    EXPECT_EQ(names_in(usr + "/share/doc/zesta"),
              (std::set<std::string>{"changelog.gz", "copyright"}));
    EXPECT_EQ(names_in(usr + "/share/zesta/lessons/demo"), names_in(e2e::source("lessons/demo")));
    EXPECT_EQ(e2e::read_file(usr + "/share/zesta/lessons/demo/PARAGRAF.LSN"),
              e2e::read_file(e2e::source("lessons/demo/PARAGRAF.LSN")));
}

// Each program starts through the installed launcher, in a lesson folder
// made from the installed demo: it shows its first screen and waits for a
// key the empty key script does not have (status 3). kwpack gets its own
// --help; the checker ("zesta check") checks the installed demo lesson.
TEST(InstalledLauncher, StartsEveryProgram) {
    for (const std::string& program : programs()) {
        SCOPED_TRACE(program);
        if (program == "lessoncheck") {
            e2e::TempDir dir;
            e2e::Run run;
            run.folder = dir.path;
            run.program = usr + "/bin/zesta";
            run.arguments = {"check", "--lesson", usr + "/share/zesta/lessons/demo"};
            const e2e::Result result = e2e::run(run);
            EXPECT_EQ(result.status, 0) << result.out << result.err;
            EXPECT_NE(result.out.find("\n0 errors, "), std::string::npos) << result.out;
            continue;
        }
        e2e::TempDir dir;
        e2e::Run run;
        run.program = usr + "/bin/zesta";
        run.arguments = {program};
        if (program == "kwpack") run.arguments.push_back("--help");
        run.folder = dir.path;
        run.environment["ZESTA_LESSON_DIR"] = dir.file("lesson");
        const e2e::Result result = e2e::run(run);
        if (program == "kwpack") {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out.rfind("usage: kwpack", 0), 0u) << result.out;
            continue;
        }
        EXPECT_EQ(result.status, 3) << result.err;
        EXPECT_EQ(result.err, "key script ended\n");
        EXPECT_TRUE(e2e::file_exists(dir.file("end.txt")));
        EXPECT_TRUE(e2e::file_exists(dir.file("lesson/title")));
    }
}

// writer started by hand outside a lesson folder points at the launcher
// before its trouble message.
TEST(Installed, WriterStartedByHandOutsideALessonPointsAtTheLauncher) {
    if (!ZESTA_HAS_WRITER) GTEST_SKIP() << "writer is not built in this version";
    e2e::TempDir dir;
    e2e::Run run;
    run.program = usr + "/libexec/zesta/writer";
    run.folder = dir.path;
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3);  // at the trouble message's key
    EXPECT_EQ(result.err.rfind("writer runs in a lesson folder: start it with 'zesta writer' "
                               "(see zesta(1)).\n",
                               0),
              0u)
        << result.err;
    EXPECT_NE(result.trace.find("Trouble with file PRINTER.CFG."), std::string::npos)
        << result.trace;
}

TEST(Installed, TheIconsAreWholePngsOfTheirSizes) {
    for (unsigned size : {48u, 256u}) {
        const std::string path = usr + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/zesta.png";
        EXPECT_EQ(e2e::png_size(path), (e2e::PngSize{size, size})) << path;
        const std::string bytes = e2e::read_file(path);
        ASSERT_GT(bytes.size(), 12u);
        EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND") << path;  // not cut off
    }
}

// Both entries are checked in the sources, so the theme editor's is valid
// before the theme editor exists to be installed with it.
TEST(Installed, DesktopEntriesPassTheValidator) {
    std::set<std::string> installed;
    if (ZESTA_HAS_WRITER) installed.insert("zesta-writer.desktop");
    if (ZESTA_HAS_ZQ_TE) installed.insert("zesta-zq-te.desktop");
    if (!installed.empty()) {
        EXPECT_EQ(names_in(usr + "/share/applications"), installed);
    }
    for (const char* entry : {"zesta-writer.desktop", "zesta-zq-te.desktop"}) {
        const e2e::Result result =
            run_tool("/usr/bin/desktop-file-validate", {e2e::source("packaging/") + entry});
        EXPECT_EQ(result.status, 0) << entry << result.out << result.err;
        EXPECT_EQ(result.out + result.err, "") << entry;
        EXPECT_NE(e2e::read_file(e2e::source("packaging/") + entry).find("\nExec=zesta "),
                  std::string::npos);
    }
}

// Every page of the sources, so a program's page is checked before the
// program exists to be installed with it.
TEST(Installed, ManualPagesFormatWithoutWarnings) {
    const std::string folder = e2e::source("packaging/man");
    for (const std::string& page : names_in(folder)) {
        e2e::Result result = run_tool("/usr/bin/man", {"--warnings", "-l", folder + "/" + page});
        EXPECT_EQ(result.status, 0) << page;
        EXPECT_EQ(result.err, "") << page;
        EXPECT_NE(result.out.find("EXIT STATUS"), std::string::npos) << page;
    }
}

// The installed launcher makes a fresh (empty) lesson folder from the
// installed demo lesson, names the installed wpdemo in wp.cfg and starts
// writer there; the student index the first run's sign-in made, and a file
// the teacher changed, are kept by the second run.
TEST(InstalledLauncher, StartsWriterInAFreshLessonFolderMadeFromTheInstalledDemo) {
    if (!ZESTA_HAS_WRITER) GTEST_SKIP() << "writer is not built in this version";
    e2e::TempDir dir;
    const std::string lesson = dir.file("class lesson");
    fs::create_directory(lesson);
    e2e::Run run;
    run.program = usr + "/bin/zesta";
    run.arguments = {"writer", "--lesson", lesson};
    run.folder = dir.path;
    run.keys = "Space snap:first \"Ann Lee\" Enter \"y\" Enter snap:lesson";
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(e2e::read_file(lesson + "/wp.cfg"), usr + "/libexec/zesta/wpdemo\r\n");
    const std::string first = e2e::read_file(dir.file("first.txt"));
    EXPECT_NE(first.find("\"Please enter your name. Press ENTER when done.\""), std::string::npos)
        << first;
    const std::string title = e2e::read_file(dir.file("lesson.txt"));
    EXPECT_NE(title.find("\"Writing a Paragraph\""), std::string::npos) << title;
    std::set<std::string> expected = names_in(usr + "/share/zesta/lessons/demo");
    expected.insert("ZQFILE");  // the data directory is the lesson folder (CURRENT)
    EXPECT_EQ(names_in(lesson), expected);
    const std::string index = e2e::read_file(lesson + "/ZQFILE");
    ASSERT_EQ(index.size(), 128u);
    EXPECT_EQ(index.rfind("Ann Lee", 0), 0u);

    e2e::write_file(lesson + "/animals.thm", "changed by the teacher\r\n");
    run.keys = "Space";
    result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(e2e::read_file(lesson + "/ZQFILE"), index);
    EXPECT_EQ(e2e::read_file(lesson + "/animals.thm"), "changed by the teacher\r\n");
    EXPECT_EQ(result.trace.find("exec "), std::string::npos);
}

}  // namespace
