// lessoncheck run on copies of the demo lesson, each broken in one way: the
// line it gives (file, line number, error or warning), its exit status, and
// that it leaves every byte of the folder as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/run.h"

namespace {

namespace fs = std::filesystem;

// A lesson folder made from the demo, with a spooler on a PATH of its own
// (so that the printer's line does not depend on the machine) and wp.cfg
// naming the built word processor stand-in.
struct CheckedLesson {
    // dir has to stay the first member: lesson and bin are initialised from it, and members are
    // initialised in the order they are declared.
    e2e::TempDir dir;
    std::string lesson = dir.file("lesson");
    std::string bin = dir.file("bin");

    CheckedLesson() {
        fs::create_directories(lesson);
        fs::create_directories(bin);
        e2e::copy_folder(e2e::source("lessons/demo"), lesson);
        // Written after the copy, so that the folder ends up with this line. The file is one of
        // the 14 that a full check reports; the launcher test below removes it and expects 13.
        e2e::write_file(lesson + "/wp.cfg", e2e::built("tools/wpdemo/wpdemo") + "\r\n");
        // A printer that works: lp can be run and lpstat names a default destination. The printer
        // rows of the table below remove the first or rewrite the second.
        program("lp", "exit 0");
        program("lpstat", "echo 'system default destination: office'");
    }
    // Makes an executable shell script in bin; a second call with the same name gives the command
    // a new body. The body should keep to shell built-ins such as echo and exit, or to absolute
    // paths, because the PATH that check() sets names bin and no system folder.
    void program(const std::string& name, const std::string& body) const {
        const std::string path = bin + "/" + name;
        e2e::write_file(path, "#!/bin/sh\n" + body + "\n");
        chmod(path.c_str(), 0755);
    }
    std::string file(const std::string& name) const { return lesson + "/" + name; }
    std::string read(const std::string& name) const { return e2e::read_file(file(name)); }
    void write(const std::string& name, const std::string& text) const {
        e2e::write_file(file(name), text);
    }
    // Replaces the first `from` in the file with `to`.
    void replace(const std::string& name, const std::string& from, const std::string& to) const {
        std::string text = read(name);
        const std::size_t at = text.find(from);
        // A missing `from` means that the demo has changed and the case no longer breaks anything.
        // ASSERT_NE returns from this method alone: the file stays unwritten and the test is
        // marked as failed, but the caller goes on to run the checker.
        ASSERT_NE(at, std::string::npos) << name << ": " << from;
        write(name, text.replace(at, from.size(), to));
    }
    // Runs the checker on the folder in its present state, so a test makes its changes first. It
    // can be called with no argument when PATH is the one variable that matters.
    e2e::Result check(const std::map<std::string, std::string>& environment = {}) const {
        e2e::Run run;
        run.program = e2e::built("tools/lessoncheck/lessoncheck");
        run.arguments = {"--lesson", lesson};
        run.folder = dir.path;
        run.environment["PATH"] = bin;
        // Applied after PATH is set, so that a caller's own PATH would win over bin.
        for (const auto& [name, value] : environment) run.environment[name] = value;
        return e2e::run(run);
    }
};

// The demo theme's lines, to break one.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The condition finds the next CR LF and the step skips its two bytes. An empty line is kept
    // as an empty string, so index n is line n + 1 of the file: "A\r\n\r\nB" gives "A", "" and
    // "B".
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A last line without CR LF still counts, while a text that ends in CR LF gives no empty line
    // after it.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
// The reverse of lines_of, except that the last line gets its CR LF even when the text it came
// from had none.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Whether a line of the output begins with the text.
bool has_line(const std::string& out, const std::string& start) {
    // The text must stand at the start of the output or just after a line end. A plain search for
    // "0 errors, " would also accept "10 errors, ".
    return out.starts_with(start) || out.find("\n" + start) != std::string::npos;
}

// Every file of the folder and below, with its size and time.
std::map<std::string, std::string> listing(const std::string& folder) {
    // Two listings are equal when no entry was added, removed, resized or given a new time. The
    // folder itself is not an entry, but a file made directly in it shows as a new key.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // file_size is meant for regular files, so a folder gets a fixed word instead; its time
        // still tells when an entry inside it was added or removed.
        const std::string size = entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir";
        files[entry.path().string()] =
            size + " " + std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
    }
    return files;
}

// The whole output is compared, so one more line of any kind fails the test. It also fixes the
// baseline for the tests below: one warning, 14 files, and status 0 because a warning is no error.
TEST(LessonCheck, TheDemoChecksCleanButForItsScrollingChooser) {
    CheckedLesson lesson;
    const e2e::Result result = lesson.check();
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.out,
              "PARAGRAF.LSN:28: warning: 8 themes, and the chooser shows 5 at a time: students "
              "reach the others only by scrolling down\n"
              "0 errors, 1 warning in 14 files\n");
}

// The writer e2e fixtures, put into the demo as writer's tests put them.
TEST(LessonCheck, EveryLessonFixtureHasNoError) {
    for (const auto& fixture : fs::directory_iterator(e2e::source("tests/e2e/writer/lessons"))) {
        SCOPED_TRACE(fixture.path().string());
        // A new copy of the demo for each fixture, so that files of one fixture are not left for
        // the next.
        CheckedLesson lesson;
        bool themes = false;
        for (const auto& entry : fs::directory_iterator(fixture.path()))
            themes = themes || entry.path().extension() == ".thm";
        // A fixture that brings themes replaces the demo's whole set. Otherwise the demo's themes
        // would be checked along with its own and could add lines, such as one for a shared title.
        if (themes)
            for (const auto& entry : fs::directory_iterator(lesson.lesson))
                if (entry.path().extension() == ".thm") fs::remove(entry.path());
        e2e::copy_folder(fixture.path().string(), lesson.lesson);
        const e2e::Result result = lesson.check();
        // Warnings are allowed here: the status and the count of errors are checked, not the full
        // output as for the plain demo.
        EXPECT_EQ(result.status, 0) << result.out;
        EXPECT_TRUE(has_line(result.out, "0 errors, ")) << result.out;
    }
    CheckedLesson lesson;
    // This theme joins the demo's own instead of replacing them. copy_file throws when the target
    // exists, so the demo must not have a weather.thm.
    fs::copy_file(e2e::source("tests/e2e/themeedit/weather.thm"), lesson.file("weather.thm"));
    const e2e::Result result = lesson.check();
    EXPECT_EQ(result.status, 0) << result.out;
}

// One row of the table: a single change to a fresh copy of the demo, and what the checker must
// answer. Rows are written as plain brace lists, so the order of the fields matters.
struct BrokenFolder {
    const char* name;
    // Called after the folder is complete and before the checker runs. It gets the folder as
    // const, which is why the helpers of CheckedLesson are const although they write files.
    std::function<void(const CheckedLesson&)> brake;
    std::string line;  // the start of the line it gives: "FILE:LINE: error: ..."
    // In the rows below this is 1 where the expected line is an error and 0 where it is a warning.
    int status;
    // Handed to check(), which sets these variables over its own. The default lets a row end after
    // its status.
    std::map<std::string, std::string> environment = {};
};

// Words with one space between them and none at the end, so the length is words * (letters + 1) -
// 1. The rows rely on this: 60 times "long" is 60 * 5 - 1 = 299 characters, and 110 times "what"
// is 549.
std::string long_text(std::size_t words, const std::string& word = "word") {
    std::string text;
    for (std::size_t i = 0; i < words; ++i) text += (i ? " " : "") + word;
    return text;
}

const std::vector<BrokenFolder>& broken_folders() {
    // Built on the first call and then shared. The lambdas capture nothing, so a row keeps no
    // state from one run to the next.
    static const std::vector<BrokenFolder> folders = {
        // start-up
        {"no printer file", [](auto& l) { fs::remove(l.file("PRINTER.CFG")); },
         "PRINTER.CFG: error: the file is missing: writer stops at start", 1},
        {"no spooler", [](auto& l) { fs::remove(l.bin + "/lp"); },
         "PRINTER.CFG:1: warning: PRN prints through lp or lpr, and neither is on the path", 0},
        {"no default printer", [](auto& l) { l.program("lpstat", "echo 'no system default destination'"); },
         "PRINTER.CFG:1: warning: PRN: the print spooler has no default destination", 0},
        {"no title", [](auto& l) { fs::remove(l.file("title")); },
         "title: error: the file is missing: writer stops at start", 1},
        {"no script", [](auto& l) { l.replace("title", "PARAGRAF.LSN", "LESSON.LSN"); },
         "title:1: error: the lesson script LESSON.LSN is missing", 1},
        {"no director file", [](auto& l) { fs::remove(l.file("DIRECTOR.CFG")); },
         "DIRECTOR.CFG: error: the file is missing", 1},
        {"data folder that cannot be made",
         [](auto& l) { l.write("DIRECTOR.CFG", "NOWHERE\\STUDENTS\r\n"); },
         "DIRECTOR.CFG:1: warning: the data folder NOWHERE\\STUDENTS does not exist and cannot be made", 0},
        {"data folder that is not there yet", [](auto& l) { l.write("DIRECTOR.CFG", "STUDENTS\r\n"); },
         "DIRECTOR.CFG:1: warning: the data folder STUDENTS does not exist (writer does not make it)", 0},
        {"word processor missing", [](auto& l) { l.write("wp.cfg", "C:\\WP\\WP.EXE\r\n"); },
         "wp.cfg:1: warning: names \"C:\\WP\\WP.EXE\", which is no program you can run", 0},
        // the script
        {"unknown keyword", [](auto& l) { l.replace("PARAGRAF.LSN", "//pick inst", "//pick intro"); },
         "PARAGRAF.LSN:50: warning: \"//pick intro\" is neither a keyword nor a name of the Sections list", 0},
        {"a Sections name that is no heading",
         [](auto& l) { l.replace("PARAGRAF.LSN", "//Body Sentences\r\n", "//Body\r\n"); },
         "PARAGRAF.LSN:9: warning: the Sections name \"Body Sentences\" is never a heading", 0},
        {"choose from out of range", [](auto& l) { l.replace("PARAGRAF.LSN", "//choose from 5", "//choose from 9"); },
         "PARAGRAF.LSN:28: warning: \"choose from 9\": the chooser shows 1 to 5 themes at once", 0},
        {"pre out of range", [](auto& l) { l.replace("PARAGRAF.LSN", "//pre 3", "//pre 25"); },
         "PARAGRAF.LSN:38: warning: \"pre 25\": the pre-writing list holds 20 ideas", 0},
        {"goto loop without loop", [](auto& l) { l.replace("PARAGRAF.LSN", "//loop\r\n", ""); },
         "PARAGRAF.LSN:55: error: \"goto loop\" without a \"//loop\" before it", 1},
        {"a loop without select write",
         [](auto& l) { l.replace("PARAGRAF.LSN", "//select write\r\n", "//write\r\n"); },
         "PARAGRAF.LSN:56: error: no \"select write\" between \"//loop\" and \"goto loop\"", 1},
        {"a sections block that runs off the end",
         [](auto& l) { l.write("PARAGRAF.LSN", "//title\r\nA lesson\r\n\r\n//sections\r\nOne\r\nTwo"); },
         "PARAGRAF.LSN:4: error: no empty line ends the \"sections\" block", 1},
        {"a NUL byte", [](auto& l) { l.replace("PARAGRAF.LSN", "Welcome to Zesta!", std::string("Welcome\0", 8)); },
         "PARAGRAF.LSN:17: error: a NUL byte", 1},
        {"a Sections list taller than the screen",
         [](auto& l) {
             std::string names;
             for (int i = 0; i < 40; ++i) names += "Part " + std::to_string(i) + "\r\n";
             // The pattern takes in the empty line that ends the list, so the new names go in
             // before it and the block still ends properly. The demo's 8 names and these 40 make
             // the 48 in the expected line.
             l.replace("PARAGRAF.LSN", "Finishing Up\r\n\r\n", "Finishing Up\r\n" + names + "\r\n");
         },
         "PARAGRAF.LSN:4: warning: a Sections list of 48 names is 52 rows tall", 0},
        {"a message taller than the screen",
         [](auto& l) { l.replace("PARAGRAF.LSN", "Welcome to Zesta!", long_text(500)); },
         "PARAGRAF.LSN:17: warning: the message wraps to", 0},
        {"a word wider than a message window",
         [](auto& l) { l.replace("PARAGRAF.LSN", "Welcome to Zesta!", std::string(70, 'w')); },
         "PARAGRAF.LSN:17: warning: the message: the word", 0},
        // the themes
        {"a theme one line short",
         [](auto& l) {
             auto lines = lines_of(l.read("bestday.thm"));
             lines.pop_back();
             l.write("bestday.thm", joined(lines));
         },
         "bestday.thm:40: error: the theme ends after line 39: the script reads line 40 as the sample sentence of \"?//theme\" (PARAGRAF.LSN:58)", 1},
        {"a sentence beginning longer than its box",
         [](auto& l) {
             auto lines = lines_of(l.read("bestday.thm"));
             lines[22] = long_text(60, "long");
             l.write("bestday.thm", joined(lines));
         },
         "bestday.thm:23: warning: the sentence beginning is 299 characters long", 0},
        {"a text longer than zq-te's field",
         [](auto& l) {
             auto lines = lines_of(l.read("bestday.thm"));
             lines[2] = long_text(110, "what");
             l.write("bestday.thm", joined(lines));
         },
         "bestday.thm:3: warning: the topic question is 549 characters long", 0},
        {"a prompt that leaves no room for its entry box",
         [](auto& l) {
             auto lines = lines_of(l.read("bestday.thm"));
             lines[4] = long_text(660);
             l.write("bestday.thm", joined(lines));
         },
         "bestday.thm:5: warning: the pre-writing prompt wraps to", 0},
        {"%s in the topic title", [](auto& l) { l.replace("bestday.thm", "The Best Day Ever", "The Best %s Ever"); },
         "bestday.thm:1: warning: \"%s\" in the topic title", 0},
        {"a plain theme beginning with KW",
         [](auto& l) { l.replace("bestday.thm", "The Best Day Ever", "KWL: The Best Day Ever"); },
         "bestday.thm:1: warning: the title begins with \"KW\": it can look like a packed file", 0},
        {"a packed theme that does not decode",
         [](auto& l) {
             const std::string packed = l.read("animals.thm");
             // Keeps the first three quarters, so the "KW" at the start still marks the file as
             // packed while its end is gone. Cutting off the start instead would make it a plain
             // theme and test something else.
             l.write("animals.thm", packed.substr(0, packed.size() * 3 / 4));
         },
         "animals.thm: error: the theme begins with \"KW\" and does not read as a packed file", 1},
        {"a theme name zq-te cannot type",
         [](auto& l) { fs::rename(l.file("games.thm"), l.file("board games.thm")); },
         "board games.thm: warning: zq-te cannot offer this theme", 0},
        {"two themes with one title",
         [](auto& l) { fs::copy_file(l.file("food.thm"), l.file("meals.thm")); },
         "meals.thm:1: warning: the same title as food.thm", 0},
        {"no theme at all",
         [](auto& l) {
             for (const auto& entry : fs::directory_iterator(l.lesson))
                 if (entry.path().extension() == ".thm") fs::remove(entry.path());
         },
         "PARAGRAF.LSN:28: error: no *.thm file in the lesson folder", 1},
        // pictures
        {"a missing picture", [](auto& l) { fs::remove(l.file("glove.def")); },
         "glove.def: warning: the picture is missing from the lesson folder", 0},
        {"a picture wider than the screen",
         [](auto& l) { l.write("glove.def", std::string(700, 'X') + "\n"); },
         "glove.def: warning: the picture is 700 by 1: larger than the 640 by 480 screen", 0},
    };
    return folders;
}

TEST(LessonCheck, EachBrokenFolderGivesItsLineAndStatus) {
    for (const BrokenFolder& folder : broken_folders()) {
        SCOPED_TRACE(folder.name);
        // Made anew for each row, so that the changes do not add up and the order of the rows does
        // not matter.
        CheckedLesson lesson;
        folder.brake(lesson);
        const e2e::Result result = lesson.check(folder.environment);
        EXPECT_EQ(result.status, folder.status) << result.out;
        // Other lines may stand beside the expected one, such as the demo's own warning about its
        // chooser; the row asks for its line and the status alone.
        EXPECT_TRUE(has_line(result.out, folder.line)) << result.out;
    }
}

TEST(LessonCheck, ThemesInLfOnlyOrUtf8FormAreNotesAndNoProblem) {
    CheckedLesson lesson;
    std::string text = lesson.read("bestday.thm");
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    lesson.write("bestday.thm", lf);
    // The bytes C3 A9 are "é" in UTF-8. The escape ends before the "t" because that is no
    // hexadecimal digit.
    lesson.replace("food.thm", "food", "f\xc3\xa9te food");
    const e2e::Result result = lesson.check();
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_NE(result.out.find("bestday.thm: note: LF-only line ends"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("food.thm: note: stored as UTF-8"), std::string::npos) << result.out;
    // The same counts as for the untouched demo: notes are neither errors nor warnings. The line
    // end in front makes sure that the count is not the tail of a larger number.
    EXPECT_NE(result.out.find("\n0 errors, 1 warning in 14 files\n"), std::string::npos) << result.out;
}

// Nothing changes, not even a missing data folder (the checker only looks)
// nor an index that is not there.
TEST(LessonCheck, WritesNothingAlsoWithTheDataFolderMissing) {
    CheckedLesson lesson;
    lesson.write("DIRECTOR.CFG", "STUDENTS\r\n");
    // Taken after the test's own write to DIRECTOR.CFG, so that a difference can come from the
    // checker alone.
    const auto before = listing(lesson.lesson);
    const e2e::Result result = lesson.check();
    // The missing data folder is a warning, so the status stays 0.
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(listing(lesson.lesson), before);
    EXPECT_FALSE(fs::exists(lesson.file("STUDENTS")));
}

TEST(LessonCheck, ABadCommandLineIsStatusTwo) {
    e2e::TempDir dir;
    // An option without its value, an unknown option, and a folder that does not exist. The first
    // list spells out its type because the loop's element type is deduced from it; the bare inner
    // braces have none to offer.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--lesson"}, {"--lessons", "x"}, {"--lesson", dir.file("none")}}) {
        e2e::Run run;
        run.program = e2e::built("tools/lessoncheck/lessoncheck");
        run.arguments = words;
        run.folder = dir.path;
        const e2e::Result result = e2e::run(run);
        // Status 2 keeps a wrong call apart from status 1, which stands for errors found in a
        // lesson.
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_NE(result.err.find("usage: lessoncheck [--lesson DIR]"), std::string::npos);
    }
}

// `zesta check` runs the checker in the lesson folder it names, as it is.
TEST(LessonCheck, TheLauncherRunsItWithoutMakingTheFolderReady) {
    CheckedLesson lesson;
    // For wpdemo the launcher writes wp.cfg into the lesson folder. If it did so for check as
    // well, the file would come back, and both the count of 13 files and the comparison of the
    // listings would fail.
    fs::remove(lesson.file("wp.cfg"));
    const auto before = listing(lesson.lesson);
    e2e::Run run;
    run.program = e2e::built("tools/zesta/zesta");
    run.arguments = {"check", "--lesson", lesson.lesson};
    run.folder = lesson.dir.path;
    run.environment["PATH"] = lesson.bin;
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("0 errors, 1 warning in 13 files"), std::string::npos) << result.out;
    EXPECT_EQ(listing(lesson.lesson), before);

    // The same run again without --lesson, so the folder comes from ZESTA_LESSON_DIR. With wpdemo
    // the launcher makes a folder named there when it is absent; with check it must refuse with
    // status 1 and make nothing.
    run.arguments = {"check"};
    run.environment["ZESTA_LESSON_DIR"] = lesson.dir.file("missing");
    const e2e::Result missing = e2e::run(run);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("there is no lesson folder"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(lesson.dir.file("missing")));
}

}  // namespace
