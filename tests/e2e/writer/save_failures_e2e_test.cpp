// Save & Exit when files fail: every file-changing call of a sign-in and save
// failing in turn, the process killed before each call of a resume and save,
// and thirty stations signing in and saving at once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/writer/progress_run.h"

namespace {

using e2e::has;
using e2e::ProgressLesson;
using e2e::sign_in_keys;

constexpr const char* save_at_second_message = "Space Space S-F10 \"y\"";
// Resumed at the second message: on one message more, then saved.
constexpr const char* resume_then_save_later = "Space Enter Space S-F10 \"y\"";
constexpr const char* resume_then_save_at_once = "Space Enter S-F10 \"y\"";

// The student's work file when the record names one that exists, else "".
std::string named_work(const ProgressLesson& lesson, const zesta::StudentRecord& record) {
    const std::string path = lesson.work_file_of(record);
    return !path.empty() && e2e::file_exists(path) ? e2e::read_file(path) : "";
}

int unnamed_files(const ProgressLesson& lesson) {
    std::set<std::string> named;
    for (const auto& record : lesson.records()) {
        const std::string path = lesson.work_file_of(record);
        if (!path.empty()) named.insert(path.substr(path.rfind('/') + 1));
    }
    int count = 0;
    for (const std::string& name : lesson.work_files()) count += named.count(name) ? 0 : 1;
    return count;
}

TEST(WriterSaveFailures, EachFailingCallLeavesAWholeSaveOrNone) {
    ProgressLesson reference;
    reference.run(save_at_second_message);
    const std::string whole = named_work(reference, reference.records().at(0));
    ASSERT_EQ(whole.size(), 7490u);
    bool fired = true;
    for (int n = 1; fired; ++n) {
        ProgressLesson lesson;
        auto result = lesson.run(save_at_second_message, {{"ZESTA_IO_FAIL", std::to_string(n)}});
        fired = has(result.trace(), "io fail " + std::to_string(n) + "\n");
        const auto records = lesson.records();
        ASSERT_LE(records.size(), 1u) << n;
        const std::string saved = records.empty() ? "" : named_work(lesson, records[0]);
        // Whole and named, or nothing named (a failed close of the index
        // after its commit leaves the record naming the whole new file).
        if (!saved.empty()) {
            EXPECT_EQ(saved, whole) << n;
        } else if (!records.empty()) {
            EXPECT_EQ(zesta::record_text(records[0].work_file_name), ".\\") << n;
        }
        if (result.status() != 0) {
            EXPECT_EQ(result.status(), 3) << n << result.run.err;  // the lesson went on
            const bool saving_on = has(result.trace(), "Save & Exit");
            if (saving_on) {
                EXPECT_TRUE(has(result.trace(), "Your work could not be saved.")) << n;
            }
        }
        EXPECT_EQ(lesson.work_files().size(), saved.empty() ? 0u : 1u) << n;
        ASSERT_LT(n, 60) << "the failing call never stopped firing";
    }
}

TEST(WriterSaveFailures, AKillAtAnyCallLosesNeitherSave) {
    // W1 at the second message, W2 one message further.
    ProgressLesson reference;
    reference.run(save_at_second_message);
    const std::string w1 = named_work(reference, reference.records().at(0));
    reference.sign_in = sign_in_keys("Ann Lee");
    reference.run(resume_then_save_later);
    const std::string w2 = named_work(reference, reference.records().at(0));
    ASSERT_EQ(w1.size(), 7490u);
    ASSERT_EQ(w2.size(), 7490u);
    ASSERT_NE(w1, w2);
    bool killed = true;
    for (int n = 1; killed; ++n) {
        ProgressLesson lesson;
        lesson.run(save_at_second_message);
        lesson.sign_in = sign_in_keys("Ann Lee");
        auto result = lesson.run(resume_then_save_later, {{"ZESTA_IO_KILL", std::to_string(n)}});
        killed = has(result.trace(), "io kill " + std::to_string(n) + "\n");
        if (killed) {
            EXPECT_EQ(result.status(), 128 + 9) << n;
        }
        EXPECT_EQ(lesson.index_bytes().size() % 128, 0u) << n;
        EXPECT_EQ(lesson.records().size(), 1u) << n;
        // Whatever the kill left, the student resumes one of the two saves.
        lesson.run(resume_then_save_at_once);
        ASSERT_EQ(lesson.records().size(), 1u) << n;
        const std::string after = named_work(lesson, lesson.records()[0]);
        EXPECT_TRUE(after == w1 || after == w2) << n;
        EXPECT_LE(unnamed_files(lesson), 1) << n;
        ASSERT_LT(n, 60) << "the kill never stopped firing";
    }
}

// Thirty stations, each in a lesson folder of its own, with one data folder
// on the share. Real time, so that the stations' clearance waits let the
// others in.
TEST(WriterSaveFailures, ThirtyStationsSaveAndResumeAtOnce) {
    constexpr int count = 30;
    ProgressLesson share;
    std::vector<std::unique_ptr<ProgressLesson>> stations;
    for (int i = 0; i < count; ++i) {
        stations.push_back(std::make_unique<ProgressLesson>());
        stations.back()->share_data_with(share);
        stations.back()->sign_in = sign_in_keys("Student " + std::to_string(10 + i));
    }
    const auto run_all = [&](const std::string& keys) {
        std::vector<std::thread> threads;
        std::vector<int> statuses(count, -1);
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                statuses[static_cast<std::size_t>(i)] = stations[static_cast<std::size_t>(i)]
                                                            ->run(keys, {{"ZESTA_CLOCK", "real"}})
                                                            .status();
            });
        for (auto& thread : threads) thread.join();
        return statuses;
    };
    const auto saved_work = [&] {
        std::map<std::string, std::string> work;
        for (const auto& record : share.records())
            work[std::string(zesta::record_text(record.name))] = named_work(share, record);
        return work;
    };
    EXPECT_EQ(run_all(save_at_second_message), std::vector<int>(count, 0));
    const auto first = saved_work();
    EXPECT_EQ(share.records().size(), static_cast<std::size_t>(count));
    EXPECT_EQ(first.size(), static_cast<std::size_t>(count));
    for (const auto& [name, work] : first) EXPECT_EQ(work.size(), 7490u) << name;
    EXPECT_EQ(share.work_files().size(), static_cast<std::size_t>(count));

    for (auto& station : stations) station->sign_in += " Enter";  // resume
    EXPECT_EQ(run_all("Space S-F10 \"y\""), std::vector<int>(count, 0));
    EXPECT_EQ(share.records().size(), static_cast<std::size_t>(count));
    EXPECT_EQ(saved_work(), first);
    EXPECT_EQ(share.work_files().size(), static_cast<std::size_t>(count));
}

}  // namespace
