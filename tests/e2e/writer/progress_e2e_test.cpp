// Sign-in, Save & Exit and resume seen from outside: writer run headless on
// copies of the demo lesson whose data directory is STUDENTS, checking the
// student index's bytes, the work files and what the screens show.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/writer/progress_run.h"
#include "lib/student/work_file.h"

namespace {

using e2e::has;
using e2e::ProgressLesson;
using e2e::sign_in_keys;
using zesta::record_text;

// The dump without the windows' numbers: a resume's WAIT window takes a
// number before the lesson's windows.
std::string unnumbered(const std::string& dump) {
    return std::regex_replace(dump, std::regex("window [0-9]+ "), "window ");
}

// The glove, the welcome; Shift-F10 "y" while line 19's message waits.
constexpr const char* save_at_second_message = "Space Space snap:before S-F10 \"y\"";

TEST(WriterSignIn, TheRecordOfANewStudent) {
    ProgressLesson lesson;
    lesson.sign_in = sign_in_keys("Ann Lee", "5B");
    auto result = lesson.run("Space snap:a");
    EXPECT_EQ(result.status(), 3) << result.run.err;
    std::string expected(128, '\0');
    expected.replace(0, 7, "Ann Lee");
    expected.replace(101, 2, "5B");
    expected.replace(108, 2, ".\\");
    expected.replace(123, 5, std::string("\x00\xEA\x07\x02\x03", 5));
    EXPECT_EQ(lesson.index_bytes(), expected);
    EXPECT_TRUE(has(result.snap("a"), " Shift-F10 Save & Exit ")) << result.snap("a");
}

TEST(WriterSignIn, ANameNeedsABlankAndNAsksAgain) {
    ProgressLesson lesson;
    lesson.sign_in =
        "\"Ann\" Enter snap:warned End \" Lee\" Enter snap:asked \"x\" \"N\" snap:again "
        "Enter \"Y\" Enter";
    auto result = lesson.run("Space snap:welcome");
    const std::string warned = result.snap("warned");
    EXPECT_TRUE(
        has(warned, "bg=0 fg=12\n  \"Please type BOTH your\"\n  \"first and last name.\"\n"))
        << warned;
    EXPECT_TRUE(has(warned, "Please enter your name. Press ENTER when done.")) << warned;
    const std::string asked = result.snap("asked");
    EXPECT_TRUE(has(asked, "\"Is your typing correct? (Y/N)\"")) << asked;
    EXPECT_FALSE(has(asked, "Please type BOTH")) << asked;
    const std::string again = result.snap("again");
    EXPECT_FALSE(has(again, "Is your typing correct?")) << again;
    EXPECT_TRUE(has(again, "  \"Ann Lee\"\n  cursor")) << again;
    EXPECT_TRUE(has(result.snap("welcome"), "Welcome to Zesta!"));
    ASSERT_EQ(lesson.records().size(), 1u);
    EXPECT_EQ(record_text(lesson.records()[0].name), "Ann Lee");
    EXPECT_EQ(record_text(lesson.records()[0].class_code), "      ");
}

// "y" before the lesson runs would save an empty lesson over the saved
// work: it ends the program and saves nothing.
TEST(WriterSignIn, SaveAndExitBeforeTheLessonSavesNothing) {
    ProgressLesson lesson;
    lesson.sign_in = "\"Ann\" S-F10 snap:asked \"y\"";
    auto result = lesson.run("Space");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(has(result.snap("asked"), "Are you sure that you want to exit now? (Y/N)"));
    EXPECT_TRUE(lesson.work_files().empty());

    ProgressLesson returning;
    returning.run("Space " + std::string(save_at_second_message));
    const std::vector<std::string> saved = returning.work_files();
    ASSERT_EQ(saved.size(), 1u);
    returning.sign_in = sign_in_keys("Ann Lee") + " snap:menu S-F10 \"y\"";
    result = returning.run("Space");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(has(result.snap("menu"), "Resume where you left off.")) << result.snap("menu");
    EXPECT_EQ(returning.work_files(), saved);
}

TEST(WriterSaveAndExit, NInAnEntryBoxBeepsAndTheBoxStays) {
    ProgressLesson lesson;
    lesson.sign_in = "\"Ann\" S-F10 \"n\" snap:box \" Lee\" Enter \"y\" Enter";
    auto result = lesson.run("Space snap:welcome");
    EXPECT_EQ(result.trace_lines("beep"), std::vector<std::string>{"beep 550 200"});
    EXPECT_TRUE(has(result.snap("box"), "  \"Ann\"\n  cursor 3\n")) << result.snap("box");
    EXPECT_FALSE(has(result.snap("box"), "Are you sure")) << result.snap("box");
    EXPECT_TRUE(has(result.snap("welcome"), "Welcome to Zesta!"));
    EXPECT_EQ(record_text(lesson.records().at(0).name), "Ann Lee");
}

TEST(WriterSaveAndExit, SavesTheWorkFileAndNamesItInTheRecord) {
    ProgressLesson lesson;
    auto result = lesson.run(save_at_second_message);
    EXPECT_EQ(result.status(), 0) << result.run.err;
    ASSERT_EQ(lesson.records().size(), 1u);
    const zesta::StudentRecord record = lesson.records()[0];
    const std::vector<std::string> files = lesson.work_files();
    ASSERT_EQ(files.size(), 1u);
    const std::string field(record.work_file_name.data(), 15);
    EXPECT_EQ(field, ".\\" + files[0] + std::string(5, '\0'));
    const std::string bytes = e2e::read_file(lesson.data_folder() + "/" + files[0]);
    ASSERT_EQ(bytes.size(), 7490u);
    const auto work = zesta::work_file_decode(bytes);
    ASSERT_TRUE(work.has_value());
    EXPECT_EQ(work->resume.line_count, result.steps().back().count);
    EXPECT_EQ(record_text(work->save_name), "STUDENTS\\");
}

TEST(WriterResume, ReplaysToTheSavedStepAndAnImmediateSaveIsTheSame) {
    ProgressLesson lesson;
    lesson.sign_in = sign_in_keys("Ann Lee", "5B");
    auto first = lesson.run(save_at_second_message);
    const std::string saved_name = lesson.work_files().at(0);
    const std::string saved = e2e::read_file(lesson.data_folder() + "/" + saved_name);
    const int count = first.steps().back().count;

    lesson.sign_in = sign_in_keys("ANN LEE", "5b") + " snap:menu";
    auto second = lesson.run("Space Enter snap:back S-F10 \"y\"");
    EXPECT_EQ(second.status(), 0) << second.run.err;
    const std::string menu = second.snap("menu");
    EXPECT_TRUE(has(menu, "\"What would you like to do?\"")) << menu;
    EXPECT_TRUE(
        has(menu, "\"Resume where you left off.\"\n  frame raised\n  picture pointer.def\n"))
        << menu;
    EXPECT_TRUE(has(second.trace(), "replay end " + std::to_string(count) + "\n"))
        << second.trace();
    EXPECT_EQ(second.steps().back().count, count);
    EXPECT_EQ(unnumbered(second.snap("back")), unnumbered(first.snap("before")));
    EXPECT_FALSE(has(second.snap("back"), "\"W\"")) << second.snap("back");
    const std::vector<std::string> files = lesson.work_files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0], saved_name);  // the resumed file is gone, the new one named
    EXPECT_EQ(e2e::read_file(lesson.data_folder() + "/" + files[0]), saved);
}

// A name with accented letters is typed as a student types it, kept in the
// index as the PC's bytes, and found again in other letter case as DOS
// folded it ("é" and "É" alike; "ë" has no capital in the PC set).
TEST(WriterResume, AnAccentedNameComesBackInOtherLetterCase) {
    ProgressLesson lesson;
    lesson.sign_in = sign_in_keys("Jos\xC3\xA9 Zo\xC3\xAB", "5B");
    EXPECT_EQ(lesson.run(save_at_second_message).status(), 0);
    ASSERT_EQ(lesson.records().size(), 1u);
    EXPECT_EQ(record_text(lesson.records()[0].name), "Jos\x82 Zo\x89");

    lesson.sign_in = sign_in_keys("JOS\xC3\x89 ZO\xC3\xAB", "5b") + " snap:menu";
    auto second = lesson.run("Space Enter S-F10 \"y\"");
    EXPECT_EQ(second.status(), 0) << second.run.err;
    EXPECT_TRUE(has(second.snap("menu"), "\"Resume where you left off.\"")) << second.snap("menu");
    ASSERT_EQ(lesson.records().size(), 1u);
    ASSERT_EQ(lesson.work_files().size(), 1u);
}

// The answer, the five prompts of "My Favorite Animal", one free idea; then
// Shift-F10 in the next entry box.
const std::string save_in_the_list =
    "Space Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" Enter "
    "\"clicks\" Enter \"eyes\" Enter \"tails\" Enter \"waves\" Enter snap:before S-F10 \"y\"";

// A text field as the editor leaves it: the text, NUL, LF, zeros.
std::string field(const std::string& text, std::size_t size) {
    std::string bytes = text + std::string(1, '\0') + "\n";
    return bytes + std::string(size - bytes.size(), '\0');
}

TEST(WriterSaveAndExit, TheWorkFileOfAPreWritingList) {
    ProgressLesson lesson;
    auto result = lesson.run(save_in_the_list);
    EXPECT_EQ(result.status(), 0) << result.run.err;
    const std::string bytes = e2e::read_file(lesson.work_file_of(lesson.records().at(0)));
    const auto work = zesta::work_file_decode(bytes);
    ASSERT_TRUE(work.has_value());
    zesta::ResumeBlock expected;
    expected.line_count = static_cast<int16_t>(result.steps().back().count);
    expected.list_step_count = 2;
    expected.selected_item = 6;  // before any selection: the entry the list is on
    EXPECT_EQ(work->resume, expected);
    EXPECT_EQ(bytes.substr(20, 83), field("dolphins", 83));
    const char* ideas[] = {"fins", "pods", "clicks", "eyes", "tails", "waves"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bytes.substr(103 + 83 * i, 83), field(ideas[i], 83)) << i;
    EXPECT_EQ(bytes.substr(103 + 83 * 7, 83 * 15), std::string(83 * 15, '\0'));
    EXPECT_EQ(bytes.substr(1929, 7407 - 1929), std::string(7407 - 1929, '\0'));
    EXPECT_EQ(bytes.substr(7407), "STUDENTS\\" + std::string(83 - 9, '\0'));
}

TEST(WriterResume, BackInThePreWritingList) {
    ProgressLesson lesson;
    auto first = lesson.run(save_in_the_list);
    const std::string saved = e2e::read_file(lesson.work_file_of(lesson.records().at(0)));
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    auto second = lesson.run("Space snap:back S-F10 \"y\"");
    EXPECT_EQ(second.status(), 0) << second.run.err;
    EXPECT_TRUE(has(second.trace(), "replay end " + std::to_string(first.steps().back().count)))
        << second.trace();
    // The WAIT column held its cells while the replay placed the list's
    // instruction at the bottom, so that box may be narrower: the list, the
    // message and the entry box are as they were.
    const std::string back = second.snap("back");
    for (const char* part :
         {"  shown 0-6 mark 6\n  row 0 \"fins\"\n  row 1 \"pods\"\n  row 2 \"clicks\"\n"
          "  row 3 \"eyes\"\n  row 4 \"tails\"\n  row 5 \"waves\"\n  row 6 \"\"\n",
          "  \"Can you think of more ideas about dolphins? Type each new idea and press ENTER.\"\n",
          "bg=0 fg=15\n  \"\"\n  cursor 0\n"})
        EXPECT_TRUE(has(back, part)) << part << "\n" << back;
    EXPECT_EQ(e2e::read_file(lesson.work_file_of(lesson.records().at(0))), saved);
}

// Back up the list with PgUp, then Save & Exit: the resume comes back to
// the entry the student was on, never past the first empty one.
TEST(WriterResume, TheListComesBackOnTheEntryTheStudentWasOn) {
    const std::string to_the_list =
        "Space Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" "
        "Enter \"clicks\" Enter \"eyes\" Enter \"tails\" Enter";
    struct Case {
        const char* keys;  // on entry 5, the first free one
        int entry;
        const char* text;
    };
    const Case cases[] = {
        {"PgUp", 4, "tails"},
        {"PgUp PgUp PgUp", 2, "clicks"},
        {"\"waves\" Enter PgUp", 5, "waves"},
    };
    for (const Case& c : cases) {
        ProgressLesson lesson;
        lesson.run(to_the_list + " " + c.keys + " snap:before S-F10 \"y\"");
        lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
        auto result = lesson.run("Space snap:back End \"!\" Enter snap:next");
        const std::string mark = "mark " + std::to_string(c.entry) + "\n";
        EXPECT_TRUE(has(result.snap("before"), mark)) << c.keys << result.snap("before");
        EXPECT_TRUE(has(result.snap("back"), mark)) << c.keys << result.snap("back");
        EXPECT_TRUE(has(result.snap("back"), "bg=0 fg=15\n  \"" + std::string(c.text) + "\"\n"))
            << c.keys << result.snap("back");
        // What is typed there lands in that entry, and Enter goes on below it.
        const std::string next = result.snap("next");
        EXPECT_TRUE(has(next, "\"" + std::string(c.text) + "!\"")) << c.keys << next;
        EXPECT_TRUE(has(next, "mark " + std::to_string(c.entry + 1) + "\n")) << c.keys << next;
    }
}

// F3 in the writing loop takes three of the five ideas out ("pre" asks for
// three): the list the student left is not asked about again, so the
// resume comes back to the selection list.
TEST(WriterResume, IdeasRemovedWithF3LeaveNoShortfallToReplay) {
    ProgressLesson lesson;
    auto first = lesson.run(e2e::demo_keys_to_selection() +
                            " F3 PgUp C-BS PgUp C-BS PgUp C-BS F10 snap:before S-F10 \"y\"");
    EXPECT_EQ(first.status(), 0) << first.run.err;
    const auto work =
        zesta::work_file_decode(e2e::read_file(lesson.work_file_of(lesson.records().at(0))));
    ASSERT_TRUE(work.has_value());
    EXPECT_EQ(record_text(work->lists.prewriting[2]), "");  // two ideas left
    EXPECT_EQ(record_text(work->lists.prewriting[1]), "pods");
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    auto second = lesson.run("Space snap:back S-F10 \"y\"");
    EXPECT_EQ(second.status(), 0) << second.run.err;
    EXPECT_TRUE(has(second.trace(), "replay end " + std::to_string(first.steps().back().count)))
        << second.trace();
    EXPECT_FALSE(has(second.trace(), "You have to enter a total of")) << second.trace();
    const std::string back = second.snap("back");
    EXPECT_TRUE(has(back, "Select an item to write about")) << back;
}

// The file a resume came from stays until the lesson's end has freed the
// record; then it goes, and the next sign-in is a new student's.
TEST(WriterResume, TheEndFreesTheRecordAndDeletesTheResumedFile) {
    ProgressLesson lesson;
    lesson.write_script({"//title", "A Small Lesson", "", "//sections", "First Part", "",
                         "//First Part", "One", "Two", "", "//end"});
    lesson.run("Space Space S-F10 \"y\"");
    ASSERT_EQ(lesson.work_files().size(), 1u);
    lesson.sign_in = sign_in_keys("Ann Lee") + " Enter";
    auto result = lesson.run("Space snap:resumed Space");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(has(result.snap("resumed"), "\"Two\"")) << result.snap("resumed");
    EXPECT_TRUE(lesson.records().at(0).free);
    EXPECT_TRUE(lesson.work_files().empty());
    lesson.sign_in = sign_in_keys("Ann Lee") + " snap:new";
    result = lesson.run("Space");
    EXPECT_FALSE(has(result.snap("new"), "Resume where you left off.")) << result.snap("new");
}

TEST(WriterResume, StartingAgainDeletesTheSavedWork) {
    ProgressLesson lesson;
    lesson.run(save_at_second_message);
    lesson.sign_in = sign_in_keys("Ann Lee") + " Down F1 snap:help Space Enter";
    auto result = lesson.run("Space snap:welcome");
    EXPECT_TRUE(has(result.snap("help"), "Lose current work and start again."))
        << result.snap("help");
    EXPECT_TRUE(has(result.snap("welcome"), "Welcome to Zesta!"));
    EXPECT_FALSE(has(result.trace(), "replay end"));
    EXPECT_TRUE(lesson.work_files().empty());
}

TEST(WriterSaveAndExit, NAtTheQuestionGoesOnAndF1ExplainsIt) {
    ProgressLesson lesson;
    auto result = lesson.run("Space Space S-F10 F1 snap:help Space \"q\" \"N\" snap:after");
    EXPECT_TRUE(has(result.snap("help"), "Pressing Y (yes) will save your place"))
        << result.snap("help");
    EXPECT_EQ(result.trace_lines("beep"), std::vector<std::string>{"beep 550 200"});
    EXPECT_FALSE(has(result.snap("after"), "Are you sure")) << result.snap("after");
    EXPECT_TRUE(has(result.snap("after"), "A paragraph is a group")) << result.snap("after");
    EXPECT_TRUE(lesson.work_files().empty());
}

TEST(WriterSaveAndExit, AnIndexThatCannotBeWrittenTurnsSavingOff) {
    ProgressLesson lesson;
    lesson.write_records({e2e::student("Bea Kim", "4A", {2026, 3, 1})});
    chmod(lesson.index_path().c_str(), 0444);
    const std::string before = lesson.index_bytes();
    // The whole lesson to its "end", Shift-F10 on the way and the output
    // screen's F10 (with saving off the lesson goes on to its end).
    auto result = lesson.run(
        "Space snap:a S-F10 Space Space Space Space Enter \"dolphins\" Enter Space \"a\" Enter"
        " \"b\" Enter \"c\" Enter \"d\" Enter \"e\" Enter F10"
        " Space Space Space Enter \"Dolphins are great.\" Enter Enter \"B one.\" Enter"
        " Enter \"B two.\" Enter Enter \"B three.\" Enter F10 \"So dolphins.\" Enter"
        " Enter Enter Enter Space Space F10 F10 F10 \"y\" Space F10");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_FALSE(has(result.snap("a"), "Save & Exit")) << result.snap("a");
    EXPECT_FALSE(has(result.trace(), "Are you sure that you want to exit"));
    EXPECT_EQ(lesson.index_bytes(), before);
    EXPECT_TRUE(lesson.work_files().empty());
}

// A saved work file changed before the resume: a file that does not fit the
// lesson starts it from its beginning; a text without its NUL is cut.
TEST(WriterResume, AnUnusableWorkFileStartsTheLessonAgain) {
    struct Case {
        const char* what;
        std::function<void(std::string&, zesta::WorkFile&)> change;
        bool resumes;
    };
    const std::vector<Case> cases = {
        {"7,489 bytes", [](std::string& b, zesta::WorkFile&) { b.pop_back(); }, false},
        {"7,491 bytes", [](std::string& b, zesta::WorkFile&) { b += 'x'; }, false},
        {"theme index 8", [](std::string&, zesta::WorkFile& f) { f.resume.theme_index = 8; },
         false},
        {"selected item 20", [](std::string&, zesta::WorkFile& f) { f.resume.selected_item = 20; },
         false},
        {"notepad count 21", [](std::string&, zesta::WorkFile& f) { f.resume.notepad_count = 21; },
         false},
        {"a place used twice",
         [](std::string&, zesta::WorkFile& f) {
             f.resume.notepad_count = 2;
             f.resume.draft_count = f.lists.draft_count = 1;
             f.lists.draft_position[0] = f.lists.draft_position[1] = 1;
         },
         false},
        {"a highlight past its count",
         [](std::string&, zesta::WorkFile& f) { f.resume.draft_highlight = 1; }, false},
        {"an answer without its NUL", [](std::string&, zesta::WorkFile& f) { f.answer.fill('a'); },
         true},
    };
    for (const Case& c : cases) {
        ProgressLesson lesson;
        lesson.run(save_at_second_message);
        const std::string path = lesson.data_folder() + "/" + lesson.work_files().at(0);
        std::string bytes = e2e::read_file(path);
        auto file = zesta::work_file_decode(bytes);
        ASSERT_TRUE(file.has_value());
        c.change(bytes, *file);
        if (bytes.size() == 7490u) {
            const zesta::WorkFileBytes changed = zesta::work_file_encode(*file);
            bytes.assign(changed.data(), changed.size());
        }
        e2e::write_file(path, bytes);
        lesson.sign_in = sign_in_keys("Ann Lee") + " Enter";
        auto result = lesson.run("Space snap:first");
        EXPECT_EQ(has(result.trace(), "replay end"), c.resumes) << c.what;
        EXPECT_FALSE(has(result.run.err, "Sanitizer")) << c.what << result.run.err;
        EXPECT_FALSE(has(result.run.err, "runtime error")) << c.what << result.run.err;
        const std::string first = result.snap("first");
        if (c.resumes) {
            EXPECT_TRUE(has(first, "A paragraph is a group")) << c.what << first;
        } else {
            EXPECT_EQ(result.step_lines(), (std::vector<int>{1, 4, 14, 16, 17, 18, 19})) << c.what;
        }
    }
}

}  // namespace
