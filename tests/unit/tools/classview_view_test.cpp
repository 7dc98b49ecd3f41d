// What classview shows: the phase a work file gives, the texts of the list's
// rows, a student's work a page at a time, and the names of exported files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/classview/class_export.h"
#include "tools/classview/class_screen.h"
#include "tools/classview/work_view.h"

namespace zesta {
namespace {

struct PhaseCase {
    const char* name;
    WorkSummary work;
    Phase phase;
};

class PhaseOfWork : public testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseOfWork, IsTheFurthestStepTheFileShows) {
    EXPECT_EQ(phase_of(GetParam().work), GetParam().phase);
}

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
    EXPECT_EQ(shown_text("Ann\r\nLee\x1B[2J\x7F"), "Ann??Lee?[2J?");
    EXPECT_EQ(shown_text("\xC9mile"), "\xC9mile");
    EXPECT_EQ(shown_class_code("5B    "), "5B");
    EXPECT_EQ(shown_class_code("      "), "");
    EXPECT_EQ(date_text(2026, 3, 2), "2026-03-02");
    EXPECT_EQ(date_text(65535, 255, 255), "5535-55-55");
}

TEST(ClassviewTexts, RowsFillTheColumnsAndCutLongNames) {
    EXPECT_EQ(class_columns_text(),
              "Name                        Class  Signed in  Where       Ideas Sentences Draft");
    ClassRow row;
    row.name = "Ann Lee";
    row.class_code = "5B";
    row.signed_in = "2026-03-02";
    row.phase = Phase::organizing;
    row.work = {true, 6, 7, 5, true, false};
    EXPECT_EQ(class_row_text(row),
              "Ann Lee                     5B     2026-03-02 organizing      6         7     5");
    row.name = std::string(40, 'x');
    row.phase = Phase::being_saved;
    EXPECT_EQ(class_row_text(row), std::string(27, 'x') + " 5B     2026-03-02 being saved");
    EXPECT_LE(class_keys_text().size(), row_text_width);
}

TEST(ClassviewTexts, TitleNamesTheLessonTheDataDirectoryAndTheClass) {
    EXPECT_EQ(class_title_text({"PARAGRAF.LSN", "STUDENTS\\"}, "5B"),
              " Class view   Lesson PARAGRAF.LSN   Students in STUDENTS\\   Class 5B");
    EXPECT_EQ(class_title_text({"PARAGRAF.LSN", ""}, ""),
              " Class view   Lesson PARAGRAF.LSN   Students in the lesson folder");
}

TEST(ClassviewWork, ShowsAnswerIdeasSentencesAndDraft) {
    ClassRow row;
    StudentWork work;
    work.answer = "dolphins";
    work.ideas = {{"fins", true}, {"pods", false}};
    work.sentences = {"Dolphins are smart.", std::string(70, 'w') + " " + std::string(20, 'v')};
    work.paragraph = "Dolphins are smart.  They swim.";
    const std::vector<std::string> rows = work_rows(row, &work);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Answer:", "  dolphins", "",
                        "Pre-writing ideas (* marks those written about):", "  * fins", "    pods", "",
                        "Writing Notepad:", "   1 Dolphins are smart.",
                        "   2 " + std::string(70, 'w'), "     " + std::string(20, 'v'), "",
                        "Paragraph Draft:", "  Dolphins are smart.  They swim."}));
    for (const std::string& shown : rows) EXPECT_LE(shown.size(), work_row_width);
}

TEST(ClassviewWork, UnusableFileSaysWhy) {
    ClassRow row;
    row.phase = Phase::being_saved;
    const std::vector<std::string> rows = work_rows(row, nullptr);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].find("not whole"), std::string::npos);
}

TEST(ClassviewWork, PagesStepWithinTheRows) {
    // 50 rows, pages of 23: pages start at 0, 23 and 46.
    EXPECT_EQ(work_page_after(0, 50, 23, pc::key_space), 23);
    EXPECT_EQ(work_page_after(23, 50, 23, pc::key_page_down), 46);
    EXPECT_EQ(work_page_after(46, 50, 23, pc::key_space), 46);
    EXPECT_EQ(work_page_after(46, 50, 23, pc::key_page_up), 23);
    EXPECT_EQ(work_page_after(0, 50, 23, pc::key_page_up), 0);
    EXPECT_EQ(work_page_after(23, 50, 23, pc::key_home), 0);
    EXPECT_EQ(work_page_after(0, 50, 23, pc::key_end), 46);
    EXPECT_EQ(work_page_after(0, 46, 23, pc::key_end), 23);
    EXPECT_EQ(work_page_after(0, 0, 23, pc::key_space), 0);
    EXPECT_EQ(work_page_after(23, 50, 23, 'x'), 23);
}

TEST(ClassviewExport, FileNamesKeepLettersAndDigitsOnly) {
    EXPECT_EQ(student_file_name("Ann Lee"), "ANNLEE.TXT");
    EXPECT_EQ(student_file_name("..\\canary"), "CANARY.TXT");
    EXPECT_EQ(student_file_name("Maximilian Schmidt"), "MAXIMILI.TXT");
    EXPECT_EQ(student_file_name("\xC9mile / ?"), "MILE.TXT");
    EXPECT_EQ(student_file_name("..\\"), "STUDENT.TXT");
    EXPECT_EQ(class_file_name(""), "CLASS.TXT");
    EXPECT_EQ(class_file_name("5b"), "5B.TXT");
    EXPECT_EQ(class_file_name("*/"), "CLASS.TXT");
}

}  // namespace
}  // namespace zesta
