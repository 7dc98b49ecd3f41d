// classview on a class saved by the real writer: two students sign in and
// Save & Exit, one in the pre-writing list, one at the lesson's second
// message, and classview shows each where writer left them.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/tools/text_screen.h"
#include "tests/e2e/writer/progress_run.h"

namespace {

TEST(ClassviewOnWritersSaves, ShowsEachStudentWhereWriterLeftThem) {
    e2e::ProgressLesson lesson;
    lesson.sign_in = e2e::sign_in_keys("Ann Lee", "5B");
    auto ann = lesson.run(
        "Space Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" Enter "
        "\"clicks\" Enter \"eyes\" Enter \"tails\" Enter \"waves\" Enter S-F10 \"y\"");
    ASSERT_EQ(ann.status(), 0) << ann.run.err;
    lesson.sign_in = e2e::sign_in_keys("Bo Chan", "5B");
    auto bo = lesson.run("Space Space S-F10 \"y\"");
    ASSERT_EQ(bo.status(), 0) << bo.run.err;
    const std::string index = lesson.index_bytes();

    e2e::Run run;
    run.program = e2e::built("tools/classview/classview");
    run.folder = lesson.folder();
    run.keys = "snap:list Enter snap:work Esc Esc";
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lesson.index_bytes(), index);

    const e2e::TextScreen list = e2e::read_text_screen(lesson.folder(), "list");
    ASSERT_TRUE(list.valid);
    EXPECT_EQ(list.row(3),
              "Ann Lee                     5B     2026-03-02 pre-writing     6         0     0")
        << e2e::screen_text(list);
    EXPECT_EQ(list.row(4), "Bo Chan                     5B     2026-03-02 topic           0         0     0");
    EXPECT_EQ(list.row(24), " 2 students, 0 free  topic 1  pre-writing 1  no saved work 0");

    const e2e::TextScreen work = e2e::read_text_screen(lesson.folder(), "work");
    ASSERT_TRUE(work.valid);
    EXPECT_EQ(work.row(3), "   dolphins");
    EXPECT_EQ(work.row(6), "     fins");
    EXPECT_EQ(work.row(11), "     waves") << e2e::screen_text(work);
}

}  // namespace
