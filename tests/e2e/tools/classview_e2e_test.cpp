// classview run headless on a lesson folder whose DIRECTOR.CFG names
// STUDENTS, with a class made by writer's codecs: what the list and the work
// view show, what the exports write, and that the data directory is never
// changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/support/file_holder.h"
#include "tests/e2e/support/run.h"
#include "tests/e2e/tools/class_fixture.h"
#include "tests/e2e/tools/text_screen.h"

namespace {

namespace fs = std::filesystem;
using e2e::FixtureStudent;
using e2e::TextScreen;

const std::string crlf = "\r\n";
// The moment the runs take for now. The list's "today" and "yesterday" count from it, so a save on
// March 1 shows as yesterday and one on March 2 with its hour.
const std::string date = "Mon Mar  2 09:30:00 2026";

// Shared by several students, so the counts in the list follow from them: three ideas, and as many
// sentences as the student was given.
const std::vector<std::string> ideas = {"fins", "pods", "clicks"};
const std::vector<std::string> sentences = {"Dolphins are smart.", "They swim in pods.",
                                            "They click to find fish."};
// The draft of the organizing student: sentences 0, 2 and 1.
const std::string ann_paragraph = "Dolphins are smart.  They click to find fish.  They swim in pods.";

// Index order differs from list order; one free record that still holds a
// name; one record whose work-file name climbs out of the data directory.
std::vector<FixtureStudent> class_of_four() {
    // Five records for four students in use: the free one may appear only in the count of free
    // records.
    std::vector<FixtureStudent> students(5);
    students[0] = {"Zoe Park", "5B", {2026, 3, 1}, false, ".\\ZP000001",
                   e2e::work_writing("sharks", ideas, {sentences[0], sentences[1]}),
                   FixtureStudent::Time{2026, 3, 1, 14, 5}};
    // The code is in small letters and the name too, while Zoe's code is "5B": the list has to put
    // both in one class and sort names without regard to case.
    students[1] = {"ann lee", "5b", {2026, 3, 2}, false, ".\\AL000001",
                   e2e::work_organizing("dolphins", ideas, sentences, {0, 2, 1}),
                   FixtureStudent::Time{2026, 3, 2, 9, 10}};
    students[2] = {"Old Student", "5B", {2026, 1, 10}, true, ".\\OLD00001", std::nullopt};
    students[3] = {"Bo Chan", "4A", {2026, 2, 27}, false, ".\\BC000001",
                   e2e::work_prewriting("games", {"chess", "tag"}),
                   FixtureStudent::Time{2026, 2, 27, 10, 15}};
    // The name carries an escape byte, which must reach the screen as "?" and not as a control
    // sequence. No work is set, so the fixture writes nothing under the climbing name.
    students[4] = {"Mal\x1B[2J", "5B", {2026, 3, 2}, false, "..\\canary", std::nullopt};
    return students;
}

// One lesson folder for each test; students() is the data directory inside it, the one
// DIRECTOR.CFG names and the runs must leave alone.
struct Lesson {
    e2e::TempDir dir;
    std::string students() const { return dir.file("STUDENTS"); }
};

// Lays out the demo lesson, points it at STUDENTS and fills that directory. Tests that cut, remove
// or add files do so after this call and before the run.
void make_lesson(Lesson& lesson, const std::vector<FixtureStudent>& students) {
    e2e::copy_folder(e2e::source("lessons/demo"), lesson.dir.path);
    e2e::write_file(lesson.dir.file("DIRECTOR.CFG"), "STUDENTS\r\n");
    fs::create_directories(lesson.students());
    e2e::write_class(lesson.students(), students);
    // A work file the crafted name would reach: classview must never take it.
    e2e::write_class(lesson.dir.path, {});
    // The empty class written just above leaves a ZQFILE of no bytes in the lesson folder; it
    // goes, so the only index is the one in STUDENTS.
    fs::remove(lesson.dir.file("ZQFILE"));
    // A whole work file with a draft of one sentence: were it taken for the crafted record, the
    // row would show organizing work instead of "not saved".
    const zesta::WorkFileBytes canary =
        zesta::work_file_encode(e2e::work_organizing("canary", ideas, sentences, {0}));
    e2e::write_file(lesson.dir.file("canary"), std::string(canary.data(), canary.size()));
}

// Every file of the folder with its size and modification time.
std::string listing(const std::string& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info {};
        stat(entry.path().c_str(), &info);
        lines.push_back(entry.path().filename().string() + " " + std::to_string(info.st_size) +
                        " " + std::to_string(info.st_mtim.tv_sec) + "." +
                        std::to_string(info.st_mtim.tv_nsec));
    }
    // A directory is read in no set order, so the lines are sorted to make two listings
    // comparable. The nanoseconds of the time let a rewrite of the same size show too.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Only describes the run. Tests add to its environment before they start it.
e2e::Run classview_run(const Lesson& lesson, const std::string& keys) {
    e2e::Run run;
    run.program = e2e::built("tools/classview/classview");
    run.folder = lesson.dir.path;
    run.keys = keys;
    return run;
}

// Runs classview and checks the data directory did not change.
e2e::Result run_unchanged(const Lesson& lesson, const e2e::Run& run) {
    // The listing is taken here, after the test has prepared its files, so cut or removed files
    // count as the state to be kept.
    const std::string before = listing(lesson.students());
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(listing(lesson.students()), before);
    // The undefined-behaviour sanitizer can report and let the program go on, so the exit status
    // alone would not tell; its reports contain "runtime error", those of the other sanitizers
    // their own names.
    EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
    return result;
}

// A missing or unreadable snapshot fails the test here but still returns a screen. Tests that go
// on to read many rows stop with their own ASSERT.
TextScreen snap(const Lesson& lesson, const std::string& name) {
    TextScreen screen = e2e::read_text_screen(lesson.dir.path, name);
    EXPECT_TRUE(screen.valid) << name;
    return screen;
}

// Lays out a list row as the screen shows it: columns of 20, 6, 11 and 23 characters with one
// blank between them, so the counts start at column 64.
std::string row(const std::string& name, const std::string& code, const std::string& worked,
                const std::string& where, const std::string& counts = "") {
    char text[128];
    std::snprintf(text, sizeof text, "%-20s %-6s %-11s %-23s%s", name.c_str(), code.c_str(),
                  worked.c_str(), where.c_str(), counts.c_str());
    std::string shown = text;
    // Trailing blanks go, as the expected screen rows have none. For a row of blanks only,
    // find_last_not_of gives npos, which plus 1 is 0, and the whole text is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
}

// The expected order is 4A before 5B, then ann, Mal and Zoe by name, although Zoe stands first in
// the index and Bo Chan fourth.
TEST(Classview, ListsTheStudentsInUseByClassAndName) {
    Lesson lesson;
    make_lesson(lesson, class_of_four());
    e2e::Result result = run_unchanged(lesson, classview_run(lesson, "snap:list Esc"));
    EXPECT_EQ(result.status, 0) << result.err;

    const TextScreen list = snap(lesson, "list");
    ASSERT_TRUE(list.valid);
    EXPECT_EQ(list.row(1),
              " Class view   Lesson PARAGRAF.LSN   Students in STUDENTS\\");
    EXPECT_EQ(list.row(2),
              "Name                 Class  Last worked Where                   Ideas Sent Draft");
    EXPECT_EQ(list.row(3), row("Bo Chan", "4A", "2026-02-27", "pre-writing: Collecting",
                               "     2    0     0")) << e2e::screen_text(list);
    EXPECT_EQ(list.row(4), row("ann lee", "5b", "today 09:10", "organizing: Organizing",
                               "     3    3     3"));
    // "Not saved" shows that the crafted file name was not followed to the canary, and "signed in"
    // stands where a save time would.
    EXPECT_EQ(list.row(5), row("Mal?[2J", "5B", "signed in", "not saved"));
    EXPECT_EQ(list.row(6), row("Zoe Park", "5B", "yesterday", "writing: Body Sentences",
                               "     3    2     0"));
    EXPECT_EQ(list.row(7), "");
    // Each student in use falls into one of the states, so the four tallies add up to the 4
    // students; the free record is counted apart.
    EXPECT_EQ(list.row(23),
              " 4 students, 1 free  pre-writing 1  writing 1  organizing 1  no saved work 1");
    EXPECT_EQ(list.row(24),
              " Enter Work  a-z Find  / Class  S Order: class and name  O Drafts only: off");
    EXPECT_EQ(list.row(25), " P Print  Ctrl-P Print the list  T Text  A All  R Refresh  Esc Quit");
    // Column comes first, then row. Checking columns 1 and 80 shows that the bar spans the whole
    // row, and row 4 that it covers no more than one.
    EXPECT_EQ(list.attribute(1, 3), 0x70);   // the highlight bar on the first row
    EXPECT_EQ(list.attribute(80, 3), 0x70);
    EXPECT_EQ(list.attribute(1, 4), 0x1F);
    EXPECT_TRUE(e2e::file_exists(lesson.dir.file("canary")));
}

// Down moves the bar from Bo Chan to ann lee before Enter opens her work, so the test also proves
// that the work view follows the bar and not the index.
TEST(Classview, EnterShowsTheStudentsWorkWithTheDraftInItsOrder) {
    Lesson lesson;
    make_lesson(lesson, class_of_four());
    e2e::Result result =
        run_unchanged(lesson, classview_run(lesson, "Down Enter snap:work Esc snap:back Esc"));
    EXPECT_EQ(result.status, 0) << result.err;

    const TextScreen work = snap(lesson, "work");
    ASSERT_TRUE(work.valid);
    const std::vector<std::string> expected = {
        " ann lee   Class 5b   Signed in 2026-03-02   organizing: Organizing",
        " Topic: My Favorite Animal   Last worked: today 09:10",
        "",
        " Answer:",
        "   dolphins",
        "",
        " Pre-writing ideas (* marks those written about):",
        "   * fins",
        "   * pods",
        "   * clicks",
        "",
        " Writing Notepad:",
        "    1 Dolphins are smart.",
        "    2 They swim in pods.",
        "    3 They click to find fish.",
        "",
        " Paragraph Draft:",
        "   " + ann_paragraph,
        ""};
    // Screen rows count from 1 and the vector from 0. The last, empty entry checks that nothing
    // follows the draft.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(work.row(static_cast<int>(i) + 1), expected[i]) << e2e::screen_text(work);
    EXPECT_EQ(work.row(25),
              " Space/PgDn Next page  PgUp Previous page  Esc Back to the list  Page 1 of 1");

    const TextScreen back = snap(lesson, "back");
    ASSERT_TRUE(back.valid);
    // Row 4 is ann lee's, the row the bar was on before Enter.
    EXPECT_EQ(back.attribute(1, 4), 0x70);  // the highlight stayed on the student
}

// The form of a saved paragraph: the date, one blank line, the name, three blank lines, the
// paragraph and one more blank line, each ended by CR LF.
std::string line_ends_document(const std::string& name, const std::string& paragraph) {
    return date + crlf + crlf + name + crlf + crlf + crlf + crlf + paragraph + crlf + crlf;
}

// Two students of 5B with a draft: the class file holds both paragraphs in
// the list's order, separated by a form feed; an existing file is kept.
TEST(Classview, ClassFileHoldsTheFilteredClassesParagraphs) {
    Lesson lesson;
    std::vector<FixtureStudent> students = class_of_four();
    // The draft takes sentence 1 before sentence 0, so the file must read "Cats nap.  Cats purr.";
    // text in notepad order would fail.
    students.push_back({"Cy Diaz", "5B", {2026, 3, 2}, false, ".\\CD000001",
                        e2e::work_organizing("cats", {"fur"}, {"Cats purr.", "Cats nap."}, {1, 0})});
    // Has a draft but sits in 4A: her paragraph in the file would mean that the filter was not
    // applied to the export.
    students.push_back({"Di Ray", "4A", {2026, 3, 2}, false, ".\\DR000001",
                        e2e::work_organizing("owls", {"eyes"}, {"Owls hoot."}, {0})});
    make_lesson(lesson, students);
    // Without a filter the export goes to CLASS.TXT, so having that file there makes the first A
    // run into the refusal.
    e2e::write_file(lesson.dir.file("CLASS.TXT"), "the teacher's own file");
    // The first Space closes the error message; then "/" opens the class field, and Enter applies
    // the code before the second A.
    e2e::Result result = run_unchanged(
        lesson, classview_run(lesson, "\"A\" snap:refused Space \"/5b\" snap:field Enter snap:filtered "
                                      "\"A\" snap:done Space Esc"));
    EXPECT_EQ(result.status, 0) << result.err;

    EXPECT_EQ(e2e::read_file(lesson.dir.file("CLASS.TXT")), "the teacher's own file");
    const TextScreen refused = snap(lesson, "refused");
    EXPECT_NE(e2e::screen_text(refused).find("Error: File already exists."), std::string::npos)
        << e2e::screen_text(refused);

    const TextScreen field = snap(lesson, "field");
    EXPECT_EQ(field.row(25).rfind(" Class code: 5b_", 0), 0u) << field.row(25);
    const TextScreen filtered = snap(lesson, "filtered");
    // "Class 5b" is 8 characters long, so finding it at the row's size less 8 means that the row
    // ends with it.
    EXPECT_EQ(filtered.row(1).find("Class 5b"), filtered.row(1).size() - 8) << filtered.row(1);
    EXPECT_EQ(filtered.row(3).rfind("ann lee", 0), 0u);
    EXPECT_EQ(filtered.row(4).rfind("Cy Diaz", 0), 0u);
    // The filtered list has four students, in rows 3 to 6: ann lee, Cy Diaz, the crafted name and
    // Zoe Park.
    EXPECT_EQ(filtered.row(7), "");
    EXPECT_NE(e2e::screen_text(snap(lesson, "done")).find("Operation has finished."),
              std::string::npos);

    // The file is named after the filter in capitals. The crafted name and Zoe Park have no draft
    // and leave neither text nor a form feed behind.
    EXPECT_EQ(e2e::read_file(lesson.dir.file("5B.TXT")),
              line_ends_document("ann lee", ann_paragraph) + "\f" +
                  line_ends_document("Cy Diaz", "Cats nap.  Cats purr."));
}

// P prints the highlighted student's paragraph in the printer's form, to
// the spooler that PRINTER.CFG's "PRN" reaches; T saves it as a text file.
TEST(Classview, PrintsAndSavesTheHighlightedParagraph) {
    Lesson lesson;
    make_lesson(lesson, class_of_four());
    fs::create_directories(lesson.dir.file("bin"));
    // Stands in for the spooler command and keeps what it is given in the folder it runs in. It
    // calls cat by its full path because PATH will hold nothing but this bin folder.
    e2e::write_file(lesson.dir.file("bin/lp"), "#!/bin/sh\nexec /bin/cat > printed\n");
    chmod(lesson.dir.file("bin/lp").c_str(), 0755);
    e2e::Run run = classview_run(lesson, "Down \"P\" snap:printed Space \"T\" Space Up \"P\" snap:none Space Esc");
    run.environment["PATH"] = lesson.dir.file("bin");
    e2e::Result result = run_unchanged(lesson, run);
    EXPECT_EQ(result.status, 0) << result.err;

    // The division is in whole numbers: 15 / 2 gives 7 blanks.
    const std::string indent(7, ' '), twice = crlf + crlf;  // (80 - 65) / 2
    // The printed form differs from the saved one: its lines are indented, its gaps are larger,
    // and a form feed ends the page.
    EXPECT_EQ(e2e::read_file(lesson.dir.file("printed")),
              indent + date + twice + crlf + indent + "ann lee" + twice + crlf + indent + twice +
                  crlf + indent + ann_paragraph + twice + crlf + "\f");
    EXPECT_NE(e2e::screen_text(snap(lesson, "printed")).find("Operation has finished."),
              std::string::npos);
    // The file name is the student's name in capitals without its blank.
    EXPECT_EQ(e2e::read_file(lesson.dir.file("ANNLEE.TXT")),
              line_ends_document("ann lee", ann_paragraph));
    // Bo Chan has no draft: nothing is printed for him.
    EXPECT_NE(e2e::screen_text(snap(lesson, "none")).find("Bo Chan has no Paragraph Draft yet."),
              std::string::npos);
}

// A file cut short and one whose counters are no lesson's are shown for
// what they are and left as they were; an index with a torn tail is read to
// its last whole record.
TEST(Classview, CutAndDamagedWorkFilesShowAsSuch) {
    Lesson lesson;
    zesta::WorkFile damaged = e2e::work_writing("bees", ideas, sentences);
    // The file keeps its full size and only this counter is off, 40 against three sentences, so it
    // must be told from a cut file by its contents.
    damaged.resume.notepad_count = 40;
    make_lesson(lesson, {{"Cut Short", "5B", {2026, 3, 2}, false, ".\\CS000001",
                          e2e::work_writing("bees", ideas, sentences)},
                         {"Dee Damaged", "5B", {2026, 3, 2}, false, ".\\DD000001", damaged},
                         {"Torn Tail", "5B", {2026, 3, 2}, false, ".\\", std::nullopt}});
    // Cut after the fixture wrote it and before the run, so the check for an unchanged directory
    // starts from the short file.
    fs::resize_file(lesson.dir.file("STUDENTS/CS000001"), 3000);
    // A torn index: the third record being appended, 77 of its 128 bytes there.
    fs::resize_file(lesson.students() + "/ZQFILE", 2 * 128 + 77);
    e2e::Result result =
        run_unchanged(lesson, classview_run(lesson, "snap:list Enter snap:cut Esc Esc"));
    EXPECT_EQ(result.status, 0) << result.err;
    const TextScreen list = snap(lesson, "list");
    // A file that is not whole is taken for one that a station is still writing, hence "being
    // saved" and not "damaged".
    EXPECT_EQ(list.row(3), row("Cut Short", "5B", "signed in", "being saved"));
    EXPECT_EQ(list.row(4), row("Dee Damaged", "5B", "signed in", "damaged"));
    // Torn Tail is not counted, as its record is incomplete. States without students are left out
    // of the line, except "no saved work", which stays at 0.
    EXPECT_EQ(list.row(23), " 2 students, 0 free  being saved 1  damaged 1  no saved work 0");
    EXPECT_NE(e2e::screen_text(snap(lesson, "cut")).find("not whole"), std::string::npos);
}

TEST(Classview, WaitsForClearanceWhileAStationHoldsTheIndex) {
    Lesson lesson;
    make_lesson(lesson, class_of_four());
    e2e::Run run = classview_run(lesson, "snap:list Esc");
    // The holder lets go after a real delay, so the program has to wait in real time as well.
    run.environment["ZESTA_CLOCK"] = "real";
    e2e::FileHolder holder(lesson.students() + "/ZQFILE");
    // The release needs its own thread, because the run below returns only when classview has
    // ended.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        holder.release();
    });
    const auto start = std::chrono::steady_clock::now();
    e2e::Result result = run_unchanged(lesson, run);
    const auto took = std::chrono::steady_clock::now() - start;
    // Joined before the checks: destroying a thread that was not joined would end the whole test
    // program.
    release.join();
    EXPECT_EQ(result.status, 0) << result.err;
    // The bound is 100 ms under the 1600 ms of the hold, because the thread may begin its sleep
    // before the start time is taken.
    EXPECT_GE(took, std::chrono::milliseconds(1500));
    EXPECT_EQ(snap(lesson, "list").row(3).rfind("Bo Chan", 0), 0u);
}

// Looks up to 400 times, 10 ms apart, so it gives up after about 4 seconds. The result tells the
// station thread to stop instead of waiting forever when classview failed to get that far.
bool wait_for_file(const std::string& path) {
    for (int tries = 0; tries < 400 && !e2e::file_exists(path); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return e2e::file_exists(path);
}

// A station saves while classview shows the list: R reads the index again,
// and so does the list by itself after ten seconds without a key.
TEST(Classview, SeesAStationsSaveAtTheNextReading) {
    Lesson lesson;
    std::vector<FixtureStudent> students = class_of_four();
    make_lesson(lesson, students);
    // The first wait gives the station time to save before R; the second has to outlast the ten
    // seconds after which the list reads the index by itself.
    e2e::Run run = classview_run(lesson, "snap:first wait:36 \"R\" snap:second wait:200 snap:third Esc");
    run.environment["ZESTA_CLOCK"] = "real";
    std::thread station([&] {
        // A snapshot's file on disk is the signal that classview has drawn that list, so each save
        // falls between two snapshots. The main thread leaves the students alone until the join.
        if (!wait_for_file(lesson.dir.file("first.txt"))) return;
        students[0].work = e2e::work_organizing("sharks", ideas, sentences, {2, 1, 0});
        students[0].saved_at = FixtureStudent::Time{2026, 3, 2, 9, 20};
        e2e::write_class(lesson.students(), students);
        if (!wait_for_file(lesson.dir.file("second.txt"))) return;
        // An empty answer and no ideas: such a file is shown as still choosing a topic, with three
        // zeros, and not as pre-writing.
        students.push_back({"Al Ames", "4A", {2026, 3, 2}, false, ".\\AA000001",
                            e2e::work_prewriting("", {}), FixtureStudent::Time{2026, 3, 2, 9, 25}});
        e2e::write_class(lesson.students(), students);
    });
    // Run directly and not through run_unchanged, since here the station changes the data
    // directory during the run.
    e2e::Result result = e2e::run(run);
    station.join();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(snap(lesson, "first").row(6), row("Zoe Park", "5B", "yesterday",
                                                 "writing: Body Sentences", "     3    2     0"));
    EXPECT_EQ(snap(lesson, "second").row(6), row("Zoe Park", "5B", "today 09:20",
                                                  "organizing: Organizing", "     3    3     3"));
    const TextScreen third = snap(lesson, "third");
    // Class 4A comes first and "Al" sorts before "Bo", so the new student takes row 3 and moves
    // the others down by one.
    EXPECT_EQ(third.row(3), row("Al Ames", "4A", "today 09:25", "topic: Choosing a Topic",
                                "     0    0     0"));
    EXPECT_EQ(third.attribute(1, 3), 0x1F);  // the highlight stayed on Bo Chan, now second
    EXPECT_EQ(third.attribute(1, 4), 0x70);
}

}  // namespace

namespace {

// Before the first sign-in there is no index: the list says so, and A has
// nothing to save.
TEST(Classview, NoIndexYetIsAnEmptyClass) {
    Lesson lesson;
    make_lesson(lesson, {});
    // The fixture leaves an index of no bytes even for an empty class; removing it gives the case
    // tested here, no index at all.
    fs::remove(lesson.students() + "/ZQFILE");
    e2e::Result result = run_unchanged(lesson, classview_run(lesson, "snap:list \"A\" snap:none Space Esc"));
    EXPECT_EQ(result.status, 0) << result.err;
    const TextScreen list = snap(lesson, "list");
    EXPECT_EQ(list.row(3), "No student has signed in yet: there is no student index.");
    // With no students, "no saved work" is the only state shown.
    EXPECT_EQ(list.row(23), " 0 students, 0 free  no saved work 0");
    EXPECT_NE(e2e::screen_text(snap(lesson, "none")).find("No student of the list has a Paragraph Draft yet."),
              std::string::npos);
    // The refusal has to come before the file is made, so that no empty CLASS.TXT is left behind.
    EXPECT_FALSE(e2e::file_exists(lesson.dir.file("CLASS.TXT")));
}

}  // namespace
