// The student index as the sign-in finds it: which record a student gets,
// expiry, a torn tail, another station holding it, and crafted work-file
// names that must never delete anything but a student's own work file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/support/file_holder.h"
#include "tests/e2e/writer/progress_run.h"

namespace fs = std::filesystem;

namespace {

using e2e::has;
using e2e::ProgressLesson;
using e2e::student;
using zesta::record_text;
using zesta::StudentRecord;

std::string bytes_of(const StudentRecord& record) {
    std::string bytes(128, '\0');
    zesta::student_record_encode(record, bytes.data());
    return bytes;
}

TEST(WriterIndex, WhichRecordTheStudentGets) {
    struct Case {
        const char* what;
        std::vector<StudentRecord> before;
        std::size_t record, size;
    };
    StudentRecord free_one = student("Bea Kim", "4A", {2026, 3, 1}, ".\\BEAFILE1");
    free_one.free = true;
    const std::vector<Case> cases = {
        {"an empty index", {}, 0, 1},
        {"a free record is reused", {student("Cal Orr", "", {2026, 3, 1}), free_one}, 1, 2},
        {"an empty name is reused", {student("", "", {2026, 3, 1})}, 0, 1},
        {"another class code", {student("Ann Lee", "4A", {2026, 3, 1})}, 1, 2},
    };
    for (const Case& c : cases) {
        ProgressLesson lesson;
        if (c.before.empty())
            e2e::write_file(lesson.index_path(), "");
        else
            lesson.write_records(c.before);
        auto result = lesson.run("Space snap:a");
        EXPECT_EQ(result.status(), 3) << c.what << result.run.err;
        const auto records = lesson.records();
        ASSERT_EQ(records.size(), c.size) << c.what;
        EXPECT_EQ(record_text(records[c.record].name), "Ann Lee") << c.what;
        EXPECT_EQ(record_text(records[c.record].work_file_name), ".\\") << c.what;  // afresh
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            if (i == c.record) continue;
            EXPECT_EQ(bytes_of(records[i]), bytes_of(c.before[i])) << c.what;
        }
        EXPECT_TRUE(has(result.snap("a"), "Save & Exit")) << c.what;
    }
}

TEST(WriterIndex, RecordsOfAMonthAgoExpire) {
    ProgressLesson lesson;
    lesson.write_records({student("Bea Kim", "4A", {2026, 2, 10}, ".\\BEAFILE1"),
                          student("Cal Orr", "4A", {2026, 2, 25}, ".\\CALFILE1"),
                          student("Dan Ito", "4A", {2026, 2, 1}, ".\\GONE0001")});
    e2e::write_file(lesson.data_folder() + "/BEAFILE1", "Bea's work");
    e2e::write_file(lesson.data_folder() + "/CALFILE1", "Cal's work");
    auto result = lesson.run("Space snap:a", {{"ZESTA_NOW", "2026-03-20T09:30:00"}});
    const auto records = lesson.records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(records[0].free);
    EXPECT_FALSE(e2e::file_exists(lesson.data_folder() + "/BEAFILE1"));
    EXPECT_FALSE(records[1].free);
    EXPECT_EQ(e2e::read_file(lesson.data_folder() + "/CALFILE1"), "Cal's work");
    EXPECT_TRUE(records[2].free);  // its file was gone already: saving stays on
    EXPECT_EQ(record_text(records[3].name), "Ann Lee");
    EXPECT_EQ(records[3].date, (zesta::RecordDate{2026, 3, 20}));
    EXPECT_TRUE(has(result.snap("a"), "Save & Exit")) << result.snap("a");
}

// Record numbers are 16-bit: the last one, 32,767, is given; past it the
// index does not grow and the run goes on without saving.
TEST(WriterIndex, TheIndexEndsAtRecord32767) {
    ProgressLesson lesson;
    const std::string other = bytes_of(student("Cal Orr", "", {2026, 3, 1}));
    std::string bytes;
    for (int i = 0; i < 32767; ++i) bytes += other;
    e2e::write_file(lesson.index_path(), bytes);
    auto result = lesson.run("Space snap:a");
    EXPECT_TRUE(has(result.snap("a"), "Save & Exit")) << result.snap("a");
    const std::string last = lesson.index_bytes();
    ASSERT_EQ(last.size(), 32768u * 128);
    EXPECT_EQ(record_text(lesson.records().back().name), "Ann Lee");

    lesson.sign_in = e2e::sign_in_keys("Bea Kim");
    result = lesson.run("Space snap:a");
    EXPECT_EQ(result.status(), 3) << result.run.err;
    EXPECT_FALSE(has(result.snap("a"), "Save & Exit")) << result.snap("a");
    EXPECT_EQ(lesson.index_bytes(), last);
}

// Two expired records naming one file, each file call of the sign-in
// failing in turn: a record whose freeing failed is still in use, and the
// file it names stays.
TEST(WriterIndex, AFailedExpiryKeepsTheFileItsRecordNames) {
    bool fired = true;
    for (int n = 1; fired; ++n) {
        ProgressLesson lesson;
        lesson.write_records({student("Bea Kim", "4A", {2026, 2, 10}, ".\\SHARED01"),
                              student("Dan Ito", "4A", {2026, 2, 1}, ".\\SHARED01")});
        e2e::write_file(lesson.data_folder() + "/SHARED01", "work");
        auto result = lesson.run("Space", {{"ZESTA_NOW", "2026-03-20T09:30:00"},
                                           {"ZESTA_IO_FAIL", std::to_string(n)}});
        fired = has(result.trace(), "io fail " + std::to_string(n) + "\n");
        const auto records = lesson.records();
        ASSERT_GE(records.size(), 2u) << n;
        if (!records[0].free || !records[1].free) {
            EXPECT_TRUE(e2e::file_exists(lesson.data_folder() + "/SHARED01")) << n;
        }
        ASSERT_LT(n, 40) << "the failing call never stopped firing";
    }
}

TEST(WriterIndex, ATornTailIsOverwrittenByTheAppend) {
    ProgressLesson lesson;
    std::string bytes;
    for (const char* name : {"Bea Kim", "Cal Orr", "Dan Ito"})
        bytes += bytes_of(student(name, "", {2026, 3, 1}));
    e2e::write_file(lesson.index_path(), bytes + std::string(77, 'x'));
    lesson.run("Space snap:a");
    const std::string after = lesson.index_bytes();
    ASSERT_EQ(after.size(), 512u);
    EXPECT_EQ(after.substr(0, 384), bytes);
    EXPECT_EQ(record_text(lesson.records()[3].name), "Ann Lee");
}

TEST(WriterIndex, TheSignInWaitsWhileAnotherStationHoldsTheIndex) {
    ProgressLesson lesson;
    e2e::write_file(lesson.index_path(), "");
    e2e::FileHolder holder(lesson.index_path());
    // On the real clock the title screens take about two seconds.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        holder.release();
    });
    auto result = lesson.run("Space snap:a", {{"ZESTA_CLOCK", "real"}});
    release.join();
    EXPECT_TRUE(has(result.trace(), "\"Waiting for network clearance.\"")) << result.trace();
    EXPECT_FALSE(has(result.snap("a"), "Waiting for network clearance.")) << result.snap("a");
    ASSERT_EQ(lesson.records().size(), 1u);
    EXPECT_EQ(record_text(lesson.records()[0].name), "Ann Lee");
}

// Records of other students, expired, whose work-file names point at files
// that are no work files of theirs; and two records naming one live file.
TEST(WriterIndex, CraftedNamesDeleteNothing) {
    for (const std::string data : {"STUDENTS", ""}) {
        ProgressLesson lesson(data);
        const zesta::RecordDate old{2025, 1, 1};
        std::vector<StudentRecord> records;
        for (const char* name : {"..\\canary", "\\canary", ".\\A\\B", ".\\ZQFILE", ".\\title",
                                 ".\\PARAGRAF.LSN", ".\\LIVEFILE", ".\\prn"})
            records.push_back(student("Old Student", "", old, name));
        StudentRecord unended = student("Old Student", "", old);
        unended.work_file_name.fill('C');  // no NUL in the field: "CCC..."
        records.push_back(unended);
        records.push_back(student("Cal Orr", "", {2026, 3, 1}, ".\\LIVEFILE"));
        lesson.write_records(records);
        const std::vector<std::string> canaries = {
            lesson.folder() + "/canary",
            lesson.data_folder() + "/canary",
            lesson.data_folder() + "/A/B",
            lesson.data_folder() + "/LIVEFILE",
            lesson.data_folder() + "/title",
            lesson.data_folder() + "/PARAGRAF.LSN",
            lesson.data_folder() + "/prn",
            lesson.data_folder() + "/" + std::string(15, 'C')};
        fs::create_directories(lesson.data_folder() + "/A");
        for (const std::string& path : canaries)
            if (!e2e::file_exists(path)) e2e::write_file(path, "canary");
        const std::string data_title = e2e::read_file(lesson.data_folder() + "/title");
        auto result = lesson.run("Space snap:a");
        EXPECT_EQ(result.status(), 3) << data << result.run.err;
        for (const std::string& path : canaries) EXPECT_TRUE(e2e::file_exists(path)) << path;
        EXPECT_EQ(e2e::read_file(lesson.data_folder() + "/title"), data_title);
        EXPECT_EQ(lesson.index_bytes().size() % 128, 0u);
        EXPECT_TRUE(lesson.records()[0].free) << data;  // expired all the same
        EXPECT_TRUE(has(result.snap("a"), "Writing a Paragraph")) << data;
    }
}

// Ann Lee's work saved while line 19's message waits; the file's name.
std::string save_once(const ProgressLesson& lesson) {
    lesson.run("Space Space Space S-F10 \"y\"");
    return std::string(record_text(lesson.records().at(0).work_file_name).substr(2));
}

// Two records of one student (two stations signing in at once): the last
// one read is the student's, and its work is offered.
TEST(WriterIndex, TheLastRecordOfTheStudentIsTheirs) {
    ProgressLesson lesson;
    const std::string saved = save_once(lesson);
    lesson.write_records({student("Ann Lee", "", {2026, 3, 1}, ".\\MISSING1"),
                          student("ANN LEE", "", {2026, 3, 1}, ".\\" + saved)});
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    auto result = lesson.run("Space snap:back");
    EXPECT_TRUE(has(result.trace(), "replay end ")) << result.trace();
    const auto records = lesson.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(record_text(records[0].work_file_name), ".\\MISSING1");
    EXPECT_EQ(record_text(records[1].name), "Ann Lee");  // as typed this time
}

// Saving turned off after the index was opened (an expired file that would
// not go, the student's record that could not be written): each file call
// of the sign-in failing in turn, the saved work is offered whenever the
// student's record was found.
TEST(WriterIndex, SavingTurnedOffAtTheSignInStillOffersTheSavedWork) {
    bool fired = true;
    int disabled = 0;
    for (int n = 1; fired; ++n) {
        ProgressLesson lesson;
        const std::string saved = save_once(lesson);
        lesson.write_records({student("Bea Kim", "4A", {2026, 2, 10}, ".\\BEAFILE1"),
                              student("Ann Lee", "", {2026, 3, 1}, ".\\" + saved)});
        e2e::write_file(lesson.data_folder() + "/BEAFILE1", "Bea's work");
        lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " snap:menu Enter";
        auto result = lesson.run("Space snap:a", {{"ZESTA_NOW", "2026-03-20T09:30:00"},
                                                  {"ZESTA_IO_FAIL", std::to_string(n)}});
        fired = has(result.trace(), "io fail " + std::to_string(n) + "\n");
        EXPECT_TRUE(has(result.snap("menu"), "Resume where you left off.")) << n;
        EXPECT_TRUE(has(result.trace(), "replay end ")) << n;
        if (!has(result.snap("a"), "Save & Exit")) ++disabled;
        ASSERT_LT(n, 40) << "the failing call never stopped firing";
    }
    EXPECT_GE(disabled, 2);  // the expired file's delete and the record's write
}

// A record naming a device is no work file: the resume opens nothing (a
// ".\\PRN" would start a print job) and the lesson starts afresh.
TEST(WriterIndex, AWorkFileNamedLikeADeviceIsNeverOpened) {
    ProgressLesson lesson;
    lesson.write_records({student("Ann Lee", "", {2026, 3, 1}, ".\\PRN")});
    fs::create_directories(lesson.folder() + "/bin");
    e2e::write_file(lesson.folder() + "/bin/lp",
                    "#!/bin/sh\n: > \"$0.ran\"\nexec /bin/cat >/dev/null\n");
    fs::permissions(lesson.folder() + "/bin/lp", fs::perms::owner_all);
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " snap:menu Enter";
    auto result = lesson.run("Space snap:a", {{"PATH", lesson.folder() + "/bin"}});
    EXPECT_TRUE(has(result.snap("menu"), "Resume where you left off.")) << result.snap("menu");
    EXPECT_FALSE(e2e::file_exists(lesson.folder() + "/bin/lp.ran"));
    EXPECT_FALSE(has(result.trace(), "replay end")) << result.trace();
    EXPECT_TRUE(has(result.snap("a"), "Welcome to Zesta!")) << result.snap("a");
}

// Work files a crash left (no record in use names them) go at a sign-in
// once older than a day; a younger one (another station may be saving it),
// one a record in use names, and files of other forms or sizes stay.
TEST(WriterIndex, WorkFilesACrashLeftGoOnceADayOld) {
    ProgressLesson lesson;
    StudentRecord freed = student("Bea Kim", "", {2026, 3, 1}, ".\\FREENAME");
    freed.free = true;
    lesson.write_records({student("Cal Orr", "", {2026, 3, 1}, ".\\NAMED001"), freed});
    struct File {
        const char* name;
        std::size_t size;
        bool old, stays;
    };
    const File files[] = {
        {"ORPHAN01", 7490, true, false}, {"FREENAME", 7490, true, false},
        {"YOUNG001", 7490, false, true}, {"NAMED001", 7490, true, true},
        {"SHORT001", 100, true, true},   {"NOTES001.TXT", 7490, true, true},
        {"lower001", 7490, true, true},
    };
    for (const File& file : files) {
        const std::string path = lesson.data_folder() + "/" + file.name;
        e2e::write_file(path, std::string(file.size, '\0'));
        if (file.old)
            fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(25));
    }
    auto result = lesson.run("Space snap:a");
    EXPECT_TRUE(has(result.snap("a"), "Save & Exit")) << result.snap("a");
    for (const File& file : files)
        EXPECT_EQ(e2e::file_exists(lesson.data_folder() + "/" + file.name), file.stays) << file.name;
}

}  // namespace
