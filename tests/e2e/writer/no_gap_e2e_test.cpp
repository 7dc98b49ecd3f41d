// No key order loses the student's work: a save from inside an open edit box
// writes the last consistent state (never a gap in a list), a work file with
// a gap that is its only defect is mended on resume, and many random runs of
// keys on the pick screen and the organizing pages, each saved and resumed,
// leave only files that pass the usable-file check and resumes that reach
// the saved step.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lib/draft/draft.h"
#include "lib/student/work_file.h"
#include "tests/e2e/writer/progress_run.h"

namespace {

using e2e::has;
using e2e::ProgressLesson;

constexpr int demo_themes = 8;

// The demo's walk up to its pick screen (the conclusion just written) and
// on to its first organizing page.
std::string keys_to_pick() {
    return e2e::demo_keys_to_selection() +
           " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter Enter "
           "\"They talk with clicks.\" Enter F10 Space \"That is why I love dolphins.\" Enter";
}
std::string keys_to_first_page() { return keys_to_pick() + " Enter Enter Enter F10 Space"; }

const std::string resume = e2e::sign_in_keys("Ann Lee") + " Enter";

// The work file the student's record names, decoded as it lies on the disk.
std::optional<zesta::WorkFile> saved_work(const ProgressLesson& lesson) {
    const auto records = lesson.records();
    if (records.empty()) return std::nullopt;
    const std::string path = lesson.work_file_of(records[0]);
    if (path.empty() || !e2e::file_exists(path)) return std::nullopt;
    return zesta::work_file_decode(e2e::read_file(path));
}

bool passes_the_check(const std::optional<zesta::WorkFile>& work) {
    return work && zesta::work_file_usable(*work, demo_themes);
}

// Edit, the next sentence, Ctrl-Backspace empties it, Save & Exit: the
// sentence is saved as it was before the edit, and two resumes later the
// lesson is still there.
TEST(WriterNoGap, ASaveInsideTheEditBoxKeepsTheSentence) {
    ProgressLesson lesson;
    auto result = lesson.run(keys_to_first_page() + " \"x\" F8 PgDn C-BS snap:emptied S-F10 \"y\"");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(has(result.snap("emptied"), "  \"\"\n  cursor 0\n")) << result.snap("emptied");
    const auto work = saved_work(lesson);
    ASSERT_TRUE(passes_the_check(work));
    EXPECT_EQ(zesta::draft_text(work->lists),
              "Dolphins are my favorite animal.  They swim with strong fins.  They live in pods.  "
              "They talk with clicks.  That is why I love dolphins.");

    lesson.sign_in = resume;
    result = lesson.run("Space \"x\" F6 Down Down Enter F5 F10 Enter S-F10 \"y\"");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(passes_the_check(saved_work(lesson)));
    result = lesson.run("Space snap:back");
    EXPECT_TRUE(has(result.trace(), "replay end ")) << result.trace();
    EXPECT_FALSE(has(result.snap("back"), "Welcome to Zesta!")) << result.snap("back");
    EXPECT_TRUE(has(result.snap("back"), "title \"Paragraph Notepad\"")) << result.snap("back");
}

// The same from the Writing Notepad's edit screens: Add on an organizing
// page (a sentence taken out of the draft first, so the screen lists it)
// and F4 on the pick screen.
TEST(WriterNoGap, ASaveInsideTheNotepadScreensLeavesNoGap) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Add", keys_to_first_page() + " \"x\" F6 Down Enter F5 PgUp C-BS"},
        {"F4", keys_to_pick() + " F4 PgUp PgUp C-BS"},
    };
    for (const auto& [what, keys] : cases) {
        ProgressLesson lesson;
        auto result = lesson.run(keys + " snap:emptied S-F10 \"y\"");
        EXPECT_EQ(result.status(), 0) << what << result.run.err;
        EXPECT_TRUE(has(result.snap("emptied"), "  \"\"\n  cursor 0\n"))
            << what << result.snap("emptied");
        const auto work = saved_work(lesson);
        ASSERT_TRUE(passes_the_check(work)) << what;
        for (int entry = 0; entry < work->resume.notepad_count; ++entry)
            EXPECT_FALSE(zesta::list_entry_text(work->lists.notepad[entry]).empty())
                << what << " entry " << entry;
        lesson.sign_in = resume;
        result = lesson.run("Space");
        EXPECT_TRUE(has(result.trace(), "replay end " + std::to_string(work->resume.line_count)))
            << what << result.trace();
    }
}

// A work file whose draft names an empty sentence (as an earlier writer
// saved it from inside the edit box): the gap is closed on resume, and the
// lesson goes on from the saved page with the other four sentences.
TEST(WriterNoGap, AGapIsMendedOnResume) {
    ProgressLesson lesson;
    lesson.run(keys_to_first_page() + " \"x\" S-F10 \"y\"");
    auto work = saved_work(lesson);
    ASSERT_TRUE(passes_the_check(work));
    work->lists.notepad[1].fill('\0');
    const zesta::WorkFileBytes bytes = zesta::work_file_encode(*work);
    e2e::write_file(lesson.work_file_of(lesson.records()[0]),
                    std::string(bytes.data(), bytes.size()));
    lesson.sign_in = resume;
    auto result = lesson.run("Space snap:back S-F10 \"y\"");
    EXPECT_TRUE(has(result.trace(), "replay end " + std::to_string(work->resume.line_count)))
        << result.trace();
    const std::string back = result.snap("back");
    EXPECT_TRUE(has(back,
                    "  shown 0-3 mark 4\n  row 0 \"Dolphins are my favorite animal.\"\n"
                    "  row 1 \"They live in pods.\"\n"))
        << back;
    const auto again = saved_work(lesson);
    ASSERT_TRUE(passes_the_check(again));
    EXPECT_EQ(again->resume.notepad_count, 4);
}

// The keys of a random run: the screens' own keys and the editors', F1 to
// F10, some letters; never Shift-F10 (each run ends with Save & Exit).
std::string random_keys(std::mt19937& random, int count) {
    static const std::vector<std::string> keys = {
        "Up",  "Down", "Up",    "Down",  "PgUp",  "PgDn",  "Enter", "Enter", "Esc",
        "BS",  "C-BS", "Del",   "Home",  "End",   "Left",  "Right", "Space", "Tab",
        "F1",  "F2",   "F3",    "F4",    "F5",    "F6",    "F7",    "F8",    "F9",
        "F10", "F10",  "\"x\"", "\"y\"", "\"n\"", "\"ab\""};
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    std::string script;
    for (int i = 0; i < count; ++i) script += keys[pick(random)] + " ";
    return script;
}

// A run of resumes: each reaches the saved step, takes 300 random keys and
// saves again; every file saved passes the check. The output screen prints
// into a file and has no word processor.
void random_runs(const std::string& start, unsigned seed, int runs) {
    ProgressLesson lesson;
    lesson.remove("wp.cfg");
    e2e::write_file(lesson.folder() + "/PRINTER.CFG", "PRINTOUT.TXT\r\n");
    auto result = lesson.run(start + " S-F10 \"y\"");
    ASSERT_EQ(result.status(), 0) << result.run.err;
    ASSERT_TRUE(passes_the_check(saved_work(lesson)));
    lesson.sign_in = resume;
    std::mt19937 random(seed);
    for (int run = 0; run < runs; ++run) {
        const int target = saved_work(lesson)->resume.line_count;
        const std::string keys = "Space " + random_keys(random, 300) + "S-F10 \"y\"";
        result = lesson.run(keys);
        const std::string where = "seed " + std::to_string(seed) + " run " + std::to_string(run) +
                                  "\nkeys: " + keys + "\n";
        ASSERT_TRUE(has(result.trace(), "replay end " + std::to_string(target) + "\n"))
            << where << result.trace();
        ASSERT_EQ(result.status(), 0) << where << result.run.err;
        ASSERT_TRUE(passes_the_check(saved_work(lesson))) << where;
    }
}

constexpr int runs_per_seed = 25;

TEST(WriterNoGapRandom, PickScreenSeed1) { random_runs(keys_to_pick(), 1, runs_per_seed); }
TEST(WriterNoGapRandom, PickScreenSeed2) { random_runs(keys_to_pick(), 2, runs_per_seed); }
TEST(WriterNoGapRandom, PickScreenSeed3) { random_runs(keys_to_pick(), 3, runs_per_seed); }
TEST(WriterNoGapRandom, PickScreenSeed4) { random_runs(keys_to_pick(), 4, runs_per_seed); }
TEST(WriterNoGapRandom, OrganizingSeed5) { random_runs(keys_to_first_page(), 5, runs_per_seed); }
TEST(WriterNoGapRandom, OrganizingSeed6) { random_runs(keys_to_first_page(), 6, runs_per_seed); }
TEST(WriterNoGapRandom, OrganizingSeed7) { random_runs(keys_to_first_page(), 7, runs_per_seed); }
TEST(WriterNoGapRandom, OrganizingSeed8) { random_runs(keys_to_first_page(), 8, runs_per_seed); }

}  // namespace
