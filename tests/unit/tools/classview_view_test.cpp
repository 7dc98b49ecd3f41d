// What classview shows: the phase a work file gives, the texts of the list's
// rows, a student's work a page at a time, and the names of exported files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/classview/class_export.h"
#include "tools/classview/class_lesson.h"
#include "tools/classview/class_screen.h"
#include "tools/classview/work_view.h"

namespace zesta {
namespace {

// Checks the functions that turn a student's record and saved work into text. A WorkSummary of
// flags and counts decides the phase and the lesson heading; a ClassRow carries these to the
// list's row, and a StudentWork adds the detail for the paged view. The present time and the test
// for a taken file name are passed in, so the results depend on neither the clock nor a folder.
// Only the lesson test reads a file, the demo script.
struct PhaseCase {
    const char* name;
    WorkSummary work;
    Phase phase;
};

class PhaseOfWork : public testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseOfWork, IsTheFurthestStepTheFileShows) {
    EXPECT_EQ(phase_of(GetParam().work), GetParam().phase);
}

// Each case goes further than the one before. The three numbers count ideas, sentences and draft
// sentences; the flags after them lift the phase to organizing and then to finished. The case name
// becomes part of the test's name, so it may hold only letters, digits and underscores and must
// not repeat.
INSTANTIATE_TEST_SUITE_P(
    Table, PhaseOfWork,
    testing::Values(PhaseCase{"no_answer", {false, 0, 0, 0, false, false}, Phase::topic},
                    PhaseCase{"answer", {true, 3, 0, 0, false, false}, Phase::pre_writing},
                    PhaseCase{"sentences", {true, 3, 2, 0, false, false}, Phase::writing},
                    // The topic and concluding sentences placed by the writing steps.
                    PhaseCase{"topic_placed", {true, 3, 5, 2, false, false}, Phase::writing},
                    PhaseCase{"body_picked", {true, 3, 5, 4, true, false}, Phase::organizing},
                    PhaseCase{"text_saved", {true, 3, 5, 4, true, true}, Phase::finished}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassviewTexts, ControlBytesShowAsQuestionMarks) {
    // Each control byte becomes one question mark, so CR LF gives two and the length stays the
    // same. Without its escape byte, "[2J" is plain text and no longer a terminal command.
    EXPECT_EQ(shown_text("Ann\r\nLee\x1B[2J\x7F"), "Ann??Lee?[2J?");
    EXPECT_EQ(shown_text("\xC9mile"), "\xC9mile");
    EXPECT_EQ(shown_class_code("5B    "), "5B");
    EXPECT_EQ(shown_class_code("      "), "");
    EXPECT_EQ(date_text(2026, 3, 2), "2026-03-02");
    // Out-of-range numbers keep only their last digits, four for the year and two each for month
    // and day, so even a damaged date takes ten columns.
    EXPECT_EQ(date_text(65535, 255, 255), "5535-55-55");
}

TEST(ClassviewTexts, RowsFillTheColumnsAndCutLongNames) {
    EXPECT_EQ(class_columns_text(),
              "Name                 Class  Last worked Where                   Ideas Sent Draft");
    ClassRow row;
    row.name = "Ann Lee";
    row.class_code = "5B";
    row.last_worked = "today 10:42";
    row.phase = Phase::organizing;
    row.heading = "Organizing";
    row.work = {true, 6, 7, 5, true, false};
    // Columns start at 0, 21, 28 and 40, and the three counts end under the last letters of their
    // headings.
    EXPECT_EQ(class_row_text(row),
              "Ann Lee              5B     today 10:42 organizing: Organizing      6    7     5");
    EXPECT_EQ(class_row_text(row).size(), 80u) << "the row fills the screen's width";
    row.name = std::string(40, 'x');
    row.phase = Phase::being_saved;
    row.last_worked = "signed in";
    // The row still has its heading and counts, but a file being saved shows neither, and the line
    // stops after the state instead of filling 80 columns.
    EXPECT_EQ(class_row_text(row), std::string(20, 'x') + " 5B     signed in   being saved");
    row.phase = Phase::writing;
    row.heading = "Closing Sentence";
    // The whole text has 25 characters and the column 23, so the last two go.
    EXPECT_EQ(class_row_text(row).substr(40, 23), "writing: Closing Senten") << "cut to its column";
    EXPECT_LE(class_keys_text().size(), row_text_width);
    // The keys line changes with the order and the drafts setting, so all six combinations must
    // fit the screen.
    for (const ClassOrder order :
         {ClassOrder::class_and_name, ClassOrder::phase, ClassOrder::last_worked})
        for (const bool drafts_only : {false, true})
            EXPECT_LE(class_order_keys_text(order, drafts_only).size(), 80u);
}

// Where: the phase and the heading the work has reached, or the paragraph
// file of a finished student; a row without work shows its state alone.
TEST(ClassviewTexts, WhereNamesTheHeadingOrTheParagraphFile) {
    ClassRow row;
    row.phase = Phase::writing;
    row.heading = "Body Sentences";
    EXPECT_EQ(where_text(row), "writing: Body Sentences");
    row.heading.clear();
    EXPECT_EQ(where_text(row), "writing");
    row.phase = Phase::finished;
    row.paragraph_file = "ANNLEE.TXT";
    EXPECT_EQ(where_text(row), "finished: ANNLEE.TXT");
    // A new row starts as not saved, and in that phase the heading is ignored.
    row = ClassRow{};
    row.heading = "Body Sentences";
    EXPECT_EQ(where_text(row), "not saved");
}

TEST(ClassviewTexts, LastWorkedReadsTodayYesterdayOrTheDate) {
    const int64_t now = local_minutes(2026, 3, 2, 9, 30);
    EXPECT_EQ(last_worked_text(2026, 3, 2, 8, 5, now), "today 08:05");
    EXPECT_EQ(last_worked_text(2026, 3, 2, 0, 0, now), "today 00:00");
    // Days go by the calendar, not by 24 hours: 23:59 is only nine and a half hours before now,
    // and 00:00 on the same date is over 33, yet both are yesterday.
    EXPECT_EQ(last_worked_text(2026, 3, 1, 23, 59, now), "yesterday");
    EXPECT_EQ(last_worked_text(2026, 3, 1, 0, 0, now), "yesterday");
    // One minute earlier than the case above, and already two calendar days back, so the date is
    // shown.
    EXPECT_EQ(last_worked_text(2026, 2, 28, 23, 59, now), "2026-02-28");
    EXPECT_EQ(last_worked_text(2024, 2, 29, 12, 0, now), "2024-02-29");
    EXPECT_EQ(last_worked_text(2026, 3, 3, 7, 0, now), "2026-03-03")
        << "a clock ahead of this station's";
    EXPECT_EQ(last_worked_text(2026, 1, 1, 10, 0, local_minutes(2026, 1, 2, 1, 0)), "yesterday")
        << "across the year's end";
    // Minutes count from the start of 1970 with no shift for a time zone.
    EXPECT_EQ(local_minutes(1970, 1, 1, 0, 1), 1);
    EXPECT_EQ(local_minutes(2026, 3, 1, 0, 0) - local_minutes(2026, 2, 28, 0, 0), 24 * 60);
}

TEST(ClassviewTexts, TitleNamesTheLessonTheDataDirectoryAndTheClass) {
    EXPECT_EQ(class_title_text({"PARAGRAF.LSN", "STUDENTS\\"}, "5B"),
              " Class view   Lesson PARAGRAF.LSN   Students in STUDENTS\\   Class 5B");
    // An empty data directory is put into words, and an empty class drops its part of the title.
    EXPECT_EQ(class_title_text({"PARAGRAF.LSN", ""}, ""),
              " Class view   Lesson PARAGRAF.LSN   Students in the lesson folder");
}

// The heading of the section each stage of saved work has reached, as the
// demo lesson's script places them.
TEST(ClassviewLesson, EachStageTakesTheHeadingBeforeItsSection) {
    // ZESTA_SOURCE_DIR must be a string literal, since it is joined to the path at compile time.
    // Binary mode keeps the script's line ends as they are.
    std::ifstream in(ZESTA_SOURCE_DIR "/lessons/demo/PARAGRAF.LSN", std::ios::binary);
    const std::string script(std::istreambuf_iterator<char>(in), {});
    LessonTexts lesson;
    lesson.headings = lesson_headings_of(script);
    struct Case {
        WorkSummary work;
        const char* heading;
    };
    // The draft count moves the heading, not the sentence count: with one sentence placed, 1 or 4
    // written both stay at "Body Sentences", and a second one placed leads to "Closing Sentence".
    // phase_of still says writing there.
    const Case cases[] = {
        {{false, 0, 0, 0, false, false}, "Choosing a Topic"},
        {{true, 3, 0, 0, false, false}, "Collecting Ideas"},
        {{true, 3, 1, 1, false, false}, "Body Sentences"},
        {{true, 3, 4, 1, false, false}, "Body Sentences"},
        {{true, 3, 4, 2, false, false}, "Closing Sentence"},
        {{true, 3, 4, 4, true, false}, "Organizing"},
        {{true, 3, 4, 4, true, true}, "Finishing Up"},
    };
    for (const Case& c : cases) EXPECT_EQ(lesson_heading_for(lesson, c.work), c.heading);
    // A script without headings, or without the section, gives none.
    EXPECT_EQ(lesson_headings_of("//title\r\nA\r\n\r\n//pre 3\r\nx\r\n?y\r\n")[1], "");
    // Here a heading exists, but the section for index 1 does not, so the heading must not be lent
    // to it.
    EXPECT_EQ(lesson_headings_of("//Ideas\r\n//end\r\n")[1], "");
}

TEST(ClassviewWork, ShowsAnswerIdeasSentencesAndDraft) {
    ClassRow row;
    StudentWork work;
    work.answer = "dolphins";
    work.ideas = {{"fins", true}, {"pods", false}};
    work.sentences = {"Dolphins are smart.", std::string(70, 'w') + " " + std::string(20, 'v')};
    work.paragraph = "Dolphins are smart.  They swim.";
    work.topic = "My Favorite Animal";
    row.last_worked = "yesterday";
    const std::vector<std::string> rows = work_rows(row, &work);
    // The second sentence has 91 characters and breaks at its blank; the rest is indented five
    // columns, under the text and not under the number. The two blanks inside the draft are kept.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Topic: My Favorite Animal   Last worked: yesterday", "",
                        "Answer:", "  dolphins", "",
                        "Pre-writing ideas (* marks those written about):", "  * fins", "    pods", "",
                        "Writing Notepad:", "   1 Dolphins are smart.",
                        "   2 " + std::string(70, 'w'), "     " + std::string(20, 'v'), "",
                        "Paragraph Draft:", "  Dolphins are smart.  They swim."}));
    for (const std::string& shown : rows) EXPECT_LE(shown.size(), work_row_width);
    // The topic now takes 77 columns, and the time behind it would make 102, so the time moves to
    // a row of its own.
    work.topic = std::string(70, 't');
    const std::vector<std::string> long_topic = work_rows(row, &work);
    EXPECT_EQ(long_topic[0], "Topic: " + work.topic);
    EXPECT_EQ(long_topic[1], "Last worked: yesterday");
}

TEST(ClassviewWork, UnusableFileSaysWhy) {
    ClassRow row;
    row.phase = Phase::being_saved;
    // Null stands for work that cannot be shown; the row alone then has to give the reason.
    const std::vector<std::string> rows = work_rows(row, nullptr);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].find("not whole"), std::string::npos);
    row.phase = Phase::finished;
    row.record_free = true;
    row.paragraph_file = "ANNLEE.TXT";
    EXPECT_EQ(work_rows(row, nullptr)[0],
              "This student has finished the lesson; the paragraph is saved in ANNLEE.TXT.");
}

TEST(ClassviewWork, PagesStepWithinTheRows) {
    // 50 rows, pages of 23: pages start at 0, 23 and 46.
    EXPECT_EQ(work_page_after(0, 50, 23, pc::key_space), 23);
    EXPECT_EQ(work_page_after(23, 50, 23, pc::key_page_down), 46);
    // A further step would start at 69, past the 50 rows, so the last page stays.
    EXPECT_EQ(work_page_after(46, 50, 23, pc::key_space), 46);
    EXPECT_EQ(work_page_after(46, 50, 23, pc::key_page_up), 23);
    EXPECT_EQ(work_page_after(0, 50, 23, pc::key_page_up), 0);
    EXPECT_EQ(work_page_after(23, 50, 23, pc::key_home), 0);
    EXPECT_EQ(work_page_after(0, 50, 23, pc::key_end), 46);
    // 46 rows fill exactly two pages, so End stops at 23 and not on an empty page at 46.
    EXPECT_EQ(work_page_after(0, 46, 23, pc::key_end), 23);
    EXPECT_EQ(work_page_after(0, 0, 23, pc::key_space), 0);
    EXPECT_EQ(work_page_after(23, 50, 23, 'x'), 23);
}

// A name taken gets a number in place of its last letters.
TEST(ClassviewExport, ATakenFileNameGetsANumber) {
    std::set<std::string> files;
    // The set is captured by reference, so names inserted later count as taken at once.
    const auto taken = [&](const std::string& name) { return files.count(name) != 0; };
    EXPECT_EQ(student_file_name_free("Christopher Lee", taken), "CHRISTOP.TXT");
    files.insert("CHRISTOP.TXT");
    // The name part stays within eight characters: one digit leaves seven letters, two digits
    // leave six. A short name such as AL only grows.
    EXPECT_EQ(student_file_name_free("Christopher Dunn", taken), "CHRISTO2.TXT");
    for (int n = 2; n <= 9; ++n) files.insert("CHRISTO" + std::to_string(n) + ".TXT");
    EXPECT_EQ(student_file_name_free("Christopher Dunn", taken), "CHRIST10.TXT");
    files.insert("AL.TXT");
    EXPECT_EQ(student_file_name_free("Al", taken), "AL2.TXT");
    for (int n = 10; n <= 99; ++n) files.insert("CHRIST" + std::to_string(n) + ".TXT");
    // Numbers end at 99; the empty result means that no name is free, and a caller must check for
    // it before opening a file.
    EXPECT_EQ(student_file_name_free("Christopher Dunn", taken), "") << "every number taken";
}

TEST(ClassviewExport, FileNamesKeepLettersAndDigitsOnly) {
    EXPECT_EQ(student_file_name("Ann Lee"), "ANNLEE.TXT");
    // Dots and backslashes are dropped, so a name cannot lead out of the export folder.
    EXPECT_EQ(student_file_name("..\\canary"), "CANARY.TXT");
    EXPECT_EQ(student_file_name("Maximilian Schmidt"), "MAXIMILI.TXT");
    EXPECT_EQ(student_file_name("\xC9mile / ?"), "MILE.TXT");
    // With nothing left to keep, a student's file is called STUDENT and a class file CLASS, so the
    // name part is never empty.
    EXPECT_EQ(student_file_name("..\\"), "STUDENT.TXT");
    EXPECT_EQ(class_file_name(""), "CLASS.TXT");
    EXPECT_EQ(class_file_name("5b"), "5B.TXT");
    EXPECT_EQ(class_file_name("*/"), "CLASS.TXT");
}

}  // namespace
}  // namespace zesta
