// Save & Exit and resume along the whole demo lesson: in the writing loop's
// selection list, on the last organizing page and on the output screen,
// where F9 goes back to the organizing screen.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/writer/progress_run.h"

namespace {

using e2e::has;
using e2e::ProgressLesson;

// These strings are built in the order they are declared, and to_output starts from to_last_page,
// so it has to stay below it.
const std::string to_selection = e2e::demo_keys_to_selection();
const std::string to_last_page = e2e::demo_keys_to_last_page();
// Leaving the last page: the output screen after its Paragraph Draft.
const std::string to_output = to_last_page + " F10 \"y\" Space";

// Turns "window 12 title" into "window title", so that two dumps differing only in window numbers
// compare equal.
std::string unnumbered(const std::string& dump) {
    return std::regex_replace(dump, std::regex("window [0-9]+ "), "window ");
}

// Contents of the work file belonging to the first record; at(0) throws when the lesson has no
// record yet.
std::string saved_work(const ProgressLesson& lesson) {
    return e2e::read_file(lesson.work_file_of(lesson.records().at(0)));
}

// Saves at the point, resumes, saves again at once: the same file.
struct RoundTrip {
    // The two runs, and the work file's contents as read after each of them.
    e2e::WriterResult first, second;
    std::string saved, again;
};

// Both runs use the same lesson, so the second finds what the first saved. The file is read
// between the runs; read only afterwards, the second save could be compared with itself. Sign-in
// gets an extra Enter for the resuming run, and this changes the caller's lesson.
RoundTrip round_trip(ProgressLesson& lesson, const std::string& keys) {
    RoundTrip trip;
    trip.first = lesson.run("Space " + keys + " snap:before S-F10 \"y\"");
    trip.saved = saved_work(lesson);
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    trip.second = lesson.run("Space snap:back S-F10 \"y\"");
    trip.again = saved_work(lesson);
    return trip;
}

TEST(WriterDemoWalk, RoundTripInTheSelectionList) {
    ProgressLesson lesson;
    const RoundTrip trip = round_trip(lesson, to_selection);
    EXPECT_EQ(trip.first.status(), 0) << trip.first.run.err;
    EXPECT_EQ(trip.second.status(), 0) << trip.second.run.err;
    // Checked before the comparison, so two empty or cut-off files cannot pass as equal.
    ASSERT_EQ(trip.saved.size(), 7490u);
    EXPECT_EQ(trip.again, trip.saved);
    const int count = trip.first.steps().back().count;
    // The resumed run must replay up to the count of the first run's last step. The line end in
    // the pattern keeps a count such as 12 from matching 123.
    EXPECT_TRUE(has(trip.second.trace(), "replay end " + std::to_string(count) + "\n"));
    EXPECT_EQ(unnumbered(trip.second.snap("back")), unnumbered(trip.first.snap("before")));
    EXPECT_EQ(lesson.work_files().size(), 1u);
}

TEST(WriterDemoWalk, RoundTripOnTheLastOrganizingPage) {
    ProgressLesson lesson;
    const RoundTrip trip = round_trip(lesson, to_last_page);
    EXPECT_EQ(trip.second.status(), 0) << trip.second.run.err;
    ASSERT_EQ(trip.saved.size(), 7490u);
    EXPECT_EQ(trip.again, trip.saved);
    const std::string back = trip.second.snap("back");
    EXPECT_TRUE(has(back, "\"Now check your spelling, your capital letters\"")) << back;
    EXPECT_TRUE(has(back, "  row 4 \"That is why I love dolphins.\"\n")) << back;
}

TEST(WriterDemoWalk, F9GoesBackToTheOrganizingScreenAndF10ComesBackHere) {
    ProgressLesson lesson;
    auto result = lesson.run("Space " + to_output + " F9 snap:back");
    std::vector<e2e::Step> show_paragraph;
    for (const e2e::Step& step : result.steps())
        if (step.line == 67) show_paragraph.push_back(step);
    ASSERT_EQ(show_paragraph.size(), 2u) << result.trace();
    EXPECT_EQ(show_paragraph[0], show_paragraph[1]);
    EXPECT_TRUE(has(result.snap("back"), "\"Read your paragraph. Does every sentence tell about\""))
        << result.snap("back");

    // A fresh lesson, so the first half's run leaves nothing to resume. F10 on the output screen
    // ends this run with status 0, and the next run must come back to that screen.
    ProgressLesson saving;
    result = saving.run("Space " + to_output + " F10");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    saving.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    result = saving.run("Space Space snap:output");
    EXPECT_TRUE(has(result.snap("output"), "\"F4 Text Save\"")) << result.snap("output");
    EXPECT_TRUE(has(result.snap("output"), "title \"Finished Paragraph\"")) << result.snap("output");
}

}  // namespace
