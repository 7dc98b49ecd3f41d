// classview on a class saved by the real writer: three students sign in
// and Save & Exit in the pre-writing list, in the writing loop's selection
// list and on the last organizing page; beside them the index holds a free
// record and one whose work-file name climbs out of the data directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/tools/text_screen.h"
#include "tests/e2e/writer/progress_run.h"
#include "lib/draft/draft.h"
#include "lib/student/work_file.h"

namespace {

const std::string in_the_list =
    "Space Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" Enter "
    "\"clicks\" Enter \"eyes\" Enter \"tails\" Enter \"waves\" Enter";

void save_student(e2e::ProgressLesson& lesson, const std::string& name, const std::string& keys) {
    lesson.sign_in = e2e::sign_in_keys(name, "5B");
    const e2e::WriterResult result = lesson.run("Space " + keys + " S-F10 \"y\"");
    ASSERT_EQ(result.status(), 0) << name << result.run.err;
}

std::string collapsed_blanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    return out;
}

TEST(ClassviewOnWritersSaves, ShowsEachStudentWhereWriterLeftThem) {
    e2e::ProgressLesson lesson;
    save_student(lesson, "Ann Lee", in_the_list);
    save_student(lesson, "Bo Chan", e2e::demo_keys_to_selection());
    save_student(lesson, "Cy Diaz", e2e::demo_keys_to_last_page());
    std::vector<zesta::StudentRecord> records = lesson.records();
    ASSERT_EQ(records.size(), 3u);
    zesta::StudentRecord gone = e2e::student("Old Student", "5B", {2026, 1, 10});
    gone.free = true;
    records.push_back(gone);
    records.push_back(e2e::student("Mal", "5B", {2026, 3, 2}, "..\\canary"));
    lesson.write_records(records);
    const std::string canary = e2e::read_file(lesson.work_file_of(records[2]));
    e2e::write_file(lesson.file("canary"), canary);

    const auto cy = zesta::work_file_decode(e2e::read_file(lesson.work_file_of(records[2])));
    ASSERT_TRUE(cy.has_value());
    const std::string paragraph = zesta::draft_text(cy->lists);
    ASSERT_FALSE(paragraph.empty());
    const std::string index = lesson.index_bytes();
    const std::vector<std::string> work_files = lesson.work_files();

    e2e::Run run;
    run.program = e2e::built("tools/classview/classview");
    run.folder = lesson.folder();
    run.keys = "snap:list Down Down Enter snap:work Esc \"A\" Space Esc";
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lesson.index_bytes(), index);
    EXPECT_EQ(lesson.work_files(), work_files);
    EXPECT_EQ(e2e::read_file(lesson.file("canary")), canary);

    const e2e::TextScreen list = e2e::read_text_screen(lesson.folder(), "list");
    ASSERT_TRUE(list.valid);
    EXPECT_EQ(list.row(3),
              "Ann Lee                     5B     2026-03-02 pre-writing     6         0     0")
        << e2e::screen_text(list);
    EXPECT_EQ(list.row(4),  // the topic sentence has place 1
              "Bo Chan                     5B     2026-03-02 writing         5         1     1");
    EXPECT_EQ(list.row(5).substr(0, 57), "Cy Diaz                     5B     2026-03-02 organizing ");
    EXPECT_EQ(list.row(6), "Mal                         5B     2026-03-02 not saved");
    EXPECT_EQ(list.row(7), "");
    EXPECT_EQ(list.row(24),
              " 4 students, 1 free  pre-writing 1  writing 1  organizing 1  no saved work 1");

    // The work view gives the draft as one paragraph, in the draft's order.
    const e2e::TextScreen work = e2e::read_text_screen(lesson.folder(), "work");
    ASSERT_TRUE(work.valid);
    std::string shown;
    bool in_draft = false;
    for (const std::string& row : work.rows) {
        if (row == " Paragraph Draft:") in_draft = true;
        else if (in_draft && row.empty()) break;
        else if (in_draft) shown += row.substr(3) + " ";
    }
    EXPECT_EQ(collapsed_blanks(shown), collapsed_blanks(paragraph + " ")) << e2e::screen_text(work);

    // The class file: Bo's draft (his topic sentence), a form feed, Cy's
    // paragraph, each as writer's text save writes it: date, name, an empty
    // line, the lines.
    const std::string written = e2e::read_file(lesson.file("CLASS.TXT"));
    const auto bo = zesta::work_file_decode(e2e::read_file(lesson.work_file_of(records[1])));
    ASSERT_TRUE(bo.has_value());
    const std::string date = "Mon Mar  2 09:30:00 2026\r\n\r\n";
    const std::string bo_part = date + "Bo Chan\r\n\r\n\r\n\r\n" + zesta::draft_text(bo->lists) + "\r\n\r\n";
    ASSERT_EQ(written.compare(0, bo_part.size() + 1, bo_part + "\f"), 0) << written;
    const std::string head = date + "Cy Diaz\r\n\r\n\r\n\r\n";
    const std::string cy_part = written.substr(bo_part.size() + 1);
    ASSERT_EQ(cy_part.compare(0, head.size(), head), 0) << written;
    ASSERT_EQ(cy_part.substr(cy_part.size() - 4), "\r\n\r\n");
    const std::string lines = cy_part.substr(head.size(), cy_part.size() - head.size() - 2);
    std::string joined;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = lines.find("\r\n", at);
        EXPECT_LE(end - at, 80u);
        joined += lines.substr(at, end - at) + " ";
        at = end + 2;
    }
    EXPECT_GE(std::count(lines.begin(), lines.end(), '\n'), 2);  // wrapped into lines
    EXPECT_EQ(collapsed_blanks(joined), collapsed_blanks(paragraph + " "));
}

}  // namespace
