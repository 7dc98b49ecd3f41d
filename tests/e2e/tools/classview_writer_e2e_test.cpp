// classview on a class saved by the real writer: three students sign in
// and Save & Exit in the pre-writing list, in the writing loop's selection
// list and on the last organizing page; beside them the index holds a free
// record and one whose work-file name climbs out of the data directory.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/tools/class_fixture.h"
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
    for (int i = 0; i < 3; ++i)
        e2e::set_modified(lesson.work_file_of(records[static_cast<std::size_t>(i)]),
                          {2026, 3, 2, 8, 10 * i});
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
              "Ann Lee              5B     today 08:00 pre-writing: Collecting     6    0     0")
        << e2e::screen_text(list);
    EXPECT_EQ(list.row(4),  // the topic sentence has place 1
              "Bo Chan              5B     today 08:10 writing: Body Sentences     5    1     1");
    EXPECT_EQ(list.row(5).substr(0, 63),
              "Cy Diaz              5B     today 08:20 organizing: Organizing ");
    EXPECT_EQ(list.row(6), "Mal                  5B     signed in   not saved");
    EXPECT_EQ(list.row(7), "");
    EXPECT_EQ(list.row(23),
              " 4 students, 1 free  pre-writing 1  writing 1  organizing 1  no saved work 1");

    // The work view gives the draft as one paragraph, in the draft's order.
    const e2e::TextScreen work = e2e::read_text_screen(lesson.folder(), "work");
    ASSERT_TRUE(work.valid);
    std::string shown;
    bool in_draft = false;
    for (const std::string& row : work.rows) {
        if (row == " Paragraph Draft:") in_draft = true;
        else if (in_draft && (row.empty() || row.rfind(" Space/PgDn", 0) == 0)) break;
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

namespace {

using Time = e2e::FixtureStudent::Time;

// The lesson run from the glove's key to the output screen after the last
// organizing page.
const std::string to_output = e2e::demo_keys_to_last_page() + " F10 \"y\" Space";

struct SavedStudent {
    std::string name;
    std::string keys;    // after the glove's key; the run ends by itself
    zesta::RecordDate signed_in;
    Time saved;          // the work file's (or the paragraph file's) time
};

// Every file of the data folder, with its bytes.
std::map<std::string, std::string> data_files(const e2e::ProgressLesson& lesson) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(lesson.data_folder()))
        files[entry.path().filename().string()] = e2e::read_file(entry.path().string());
    return files;
}

std::size_t form_feeds(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f'));
}

// A class of six saved by writer at six places: at the chooser, in the
// pre-writing list with 2 ideas, in the writing loop with 5 ideas and 3
// sentences, on the last organizing page, finished by a text save (F10 on
// the output screen), and finished through the word processor (its record
// freed). classview lists each where writer left them, orders them by the
// time last worked, prints the listed class as one job of a page a student,
// names a second Christopher's file with a number, and fits the summary;
// the index and the work files stay as they are through every run.
TEST(ClassviewOnWritersSaves, AClassOfSixAtSixPlaces) {
    e2e::ProgressLesson lesson;
    e2e::write_file(lesson.folder() + "/wp.cfg", "wp.sh\r\n");
    e2e::write_file(lesson.folder() + "/wp.sh", "#!/bin/sh\nexit 0\n");
    chmod((lesson.folder() + "/wp.sh").c_str(), 0755);
    const std::string five_spaces = "Space Space Space Space Space";
    const std::vector<SavedStudent> six = {
        {"Tia Topic", five_spaces + " S-F10 \"y\"", {2026, 2, 20}, {2026, 2, 20, 10, 0}},
        {"Pat Prewrite",
         five_spaces + " Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" Enter S-F10 \"y\"",
         {2026, 2, 25}, {2026, 2, 25, 11, 30}},
        {"Christopher Wes",
         e2e::demo_keys_to_selection() +
             " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter"
             " S-F10 \"y\"",
         {2026, 3, 1}, {2026, 3, 1, 13, 0}},
        {"Christopher Olu", e2e::demo_keys_to_last_page() + " S-F10 \"y\"", {2026, 3, 2},
         {2026, 3, 2, 8, 30}},
        {"Fay Finished", to_output + " F4 \"FAY.TXT\" Enter Enter Space F10", {2026, 3, 2},
         {2026, 3, 2, 9, 0}},
        {"Wil Wordproc", to_output + " F4 \"WIL.TXT\" Enter Enter Space F5", {2026, 3, 2},
         {2026, 3, 2, 9, 15}},
    };
    for (const SavedStudent& student : six) {
        lesson.sign_in = e2e::sign_in_keys(student.name, "5B");
        const e2e::WriterResult result = lesson.run("Space " + student.keys);
        ASSERT_EQ(result.status(), 0) << student.name << result.run.err;
    }
    // The days the students signed in and saved, and an expired record.
    std::vector<zesta::StudentRecord> records = lesson.records();
    ASSERT_EQ(records.size(), six.size());
    for (std::size_t i = 0; i < six.size(); ++i) {
        records[i].date = six[i].signed_in;
        const std::string work = lesson.work_file_of(records[i]);
        if (!records[i].free && e2e::file_exists(work)) e2e::set_modified(work, six[i].saved);
    }
    EXPECT_TRUE(records[5].free) << "the word processor's start freed the record";
    e2e::set_modified(lesson.data_folder() + "/WIL.TXT", six[5].saved);
    zesta::StudentRecord expired = e2e::student("Old Student", "5B", {2026, 1, 10});
    expired.free = true;
    records.push_back(expired);
    lesson.write_records(records);
    // A second Christopher's text file: the first took the name already.
    e2e::write_file(lesson.folder() + "/CHRISTOP.TXT", "the first Christopher's");

    std::filesystem::create_directories(lesson.folder() + "/bin");
    e2e::write_file(lesson.folder() + "/bin/lp",
                    "#!/bin/sh\nd=job.$$\nmkdir \"$d\"\nprintf '%s\\n' \"$@\" > \"$d/args\"\n"
                    "cat > \"$d/body\"\n");
    chmod((lesson.folder() + "/bin/lp").c_str(), 0755);

    const std::map<std::string, std::string> before = data_files(lesson);
    e2e::Run run;
    run.program = e2e::built("tools/classview/classview");
    run.folder = lesson.folder();
    run.environment["PATH"] = lesson.folder() + "/bin:/usr/bin:/bin";
    run.keys = "snap:list \"S\" \"S\" snap:worked \"S\" Down \"T\" snap:saved Space "
               "\"/5B\" Enter key:0x1910 snap:printing Space \"O\" key:0x1910 Space "
               "snap:drafts Esc";
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(data_files(lesson), before) << "classview wrote into the data directory";

    const e2e::TextScreen list = e2e::read_text_screen(lesson.folder(), "list");
    ASSERT_TRUE(list.valid);
    const std::vector<std::string> rows = {
        "Christopher Olu      5B     today 08:30 organizing: Organizing      5    5     5",
        "Christopher Wes      5B     yesterday   writing: Body Sentences     5    3     1",
        "Fay Finished         5B     today 09:00 finished: FAY.TXT           5    5     5",
        "Pat Prewrite         5B     2026-02-25  pre-writing: Collecting     2    0     0",
        "Tia Topic            5B     2026-02-20  topic: Choosing a Topic     0    0     0",
        "Wil Wordproc         5B     today 09:15 finished: WIL.TXT",
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(list.row(static_cast<int>(i) + 3), rows[i]) << e2e::screen_text(list);
    EXPECT_EQ(list.row(9), "") << "the expired record is not listed";
    // Every count shows: the summary goes on in a second row.
    EXPECT_EQ(list.row(22),
              " 6 students, 1 free  topic 1  pre-writing 1  writing 1  organizing 1  finished 2")
        << e2e::screen_text(list);
    EXPECT_EQ(list.row(23), " no saved work 0");

    // By last worked, the longest ago first: who is stuck.
    const e2e::TextScreen worked = e2e::read_text_screen(lesson.folder(), "worked");
    const std::vector<std::string> stuck_first = {"Tia Topic", "Pat Prewrite", "Christopher Wes",
                                                  "Christopher Olu", "Fay Finished",
                                                  "Wil Wordproc"};
    for (std::size_t i = 0; i < stuck_first.size(); ++i)
        EXPECT_EQ(worked.row(static_cast<int>(i) + 3).rfind(stuck_first[i], 0), 0u)
            << e2e::screen_text(worked);
    EXPECT_NE(worked.row(24).find("S Order: last worked"), std::string::npos) << worked.row(24);

    // T on the second Christopher: the name is taken, a number takes its place.
    EXPECT_EQ(e2e::read_file(lesson.folder() + "/CHRISTOP.TXT"), "the first Christopher's");
    EXPECT_TRUE(e2e::file_exists(lesson.folder() + "/CHRISTO2.TXT"));
    EXPECT_NE(e2e::screen_text(e2e::read_text_screen(lesson.folder(), "saved"))
                  .find("Saved as CHRISTO2.TXT."),
              std::string::npos);

    // Ctrl-P: one job for the listed class, a page (a form feed) a draft;
    // with "drafts only" the students at writing are left out.
    std::vector<std::pair<std::string, std::string>> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(lesson.folder()))
        if (entry.path().filename().string().rfind("job.", 0) == 0)
            jobs.emplace_back(e2e::read_file(entry.path().string() + "/args"),
                              e2e::read_file(entry.path().string() + "/body"));
    ASSERT_EQ(jobs.size(), 2u) << "one job for each Ctrl-P";
    std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) {
        return form_feeds(a.second) > form_feeds(b.second);
    });
    for (const auto& job : jobs) EXPECT_EQ(job.first, "-t\nZesta: class 5B\n");
    EXPECT_EQ(form_feeds(jobs[0].second), 3u) << "Olu, Wes and Fay";
    EXPECT_EQ(form_feeds(jobs[1].second), 2u) << "Olu and Fay";
    for (const char* name : {"Christopher Olu", "Christopher Wes", "Fay Finished"})
        EXPECT_NE(jobs[0].second.find(name), std::string::npos) << name;
    EXPECT_EQ(jobs[1].second.find("Christopher Wes"), std::string::npos);
    EXPECT_EQ(jobs[0].second.back(), '\f');
    EXPECT_NE(jobs[0].second.find("\f "), std::string::npos) << "the next page follows the feed";
    EXPECT_NE(e2e::screen_text(e2e::read_text_screen(lesson.folder(), "drafts"))
                  .find("O Drafts only: on"),
              std::string::npos);
}

}  // namespace
