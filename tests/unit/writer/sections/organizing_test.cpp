// The organizing pages in-process: a draft of four sentences revised with
// F5 to F8 over three pages, paged back across a heading and ended.
#include <gtest/gtest.h>

#include "lib/window/window.h"
#include "tests/unit/writer/sections/writing_fixture.h"

namespace zesta {
namespace {

const std::vector<std::string> pages_script = {
    "//title", "Lesson", "", "//sections", "Organizing", "Checking", "",  // 1-7
    "//Organizing",                                                      // 8
    "Message before.",                                                   // 9
    "//show paragraph",                                                  // 10
    "Page one.",                                                         // 11
    "?Page one help.",                                                   // 12
    "//edit paragraph",                                                  // 13
    "//Checking",                                                        // 14
    "?//theme",                                                          // 15
    "Page two.",                                                         // 16
    "//edit paragraph",                                                  // 17
    "Last page.",                                                        // 18
    "//clear paragraph",                                                 // 19
    "//end",                                                             // 20
};

class OrganizingTest : public WritingLessonTest {
  protected:
    void SetUp() override {
        WritingLessonTest::SetUp();
        load_script(pages_script);
        load_theme({"(read before)", "Theme help for checking."});
        set_sentences({"s0", "s1", "s2", "s3"}, 4);
        // The writing loop's close leaves the Writing Notepad box (not shown).
        state.windows.writing_notepad = window_open(table);
        window_set_title(table, state.windows.writing_notepad, "Writing Notepad");
    }
    std::vector<int> steps_of_line(int line) const {
        std::vector<int> counts;
        for (const std::string& step : trace_lines("step ")) {
            const std::size_t blank = step.rfind(' ');
            if (blank > 5 && std::stoi(step.substr(blank + 1)) == line)
                counts.push_back(std::stoi(step.substr(5, blank - 5)));
        }
        return counts;
    }
};

TEST_F(OrganizingTest, TheOperationsThePagesAndPageBack) {
    run("Space snap:p1 "
        "F6 Enter F6 Enter snap:two_left "          // the first, then the second of three
        "F6 snap:f6_start Esc Down Down F7 snap:f7_start Enter "
        "Down snap:placing_end Up snap:placing_up Up Enter "
        "F8 C-BS F10 \"s3 again\" F10 "             // F8 keeps no empty sentence
        "F6 Enter F6 Enter F6 F7 F8 "                // on an empty draft they beep
        "F5 Esc "                                    // Add's Esc places nothing
        "F5 PgDn PgDn \"new one.\" F10 Enter "       // a new entry gets the last place
        "F5 PgUp PgUp PgUp PgUp F10 Up Enter snap:added "
        "F10 snap:p2 F1 snap:p2_help Space F9 "     // page two, back across the heading
        "snap:p1_again F10 F1 snap:p2_help_again Space F10 "
        "F10 snap:question \"n\" snap:after_n F10 F10 \"y\"");

    EXPECT_TRUE(has(snap("p1"), "\"F9 Page Back\"\n  redrawn colour 1\n")) << snap("p1");
    EXPECT_TRUE(has(snap("p1"), "title \"Paragraph Draft\"\n  \"s0  s1  s2  s3\"")) << snap("p1");
    const std::string two_left = snap("two_left");
    EXPECT_TRUE(has(two_left, " mark 2\n  row 0 \"s1\"\n  row 1 \"s3\"\n")) << two_left;
    EXPECT_TRUE(has(snap("f6_start"), " mark 0\n")) << snap("f6_start");
    EXPECT_TRUE(has(snap("f7_start"), " mark 1\n")) << snap("f7_start");
    EXPECT_TRUE(has(snap("placing_end"), " mark 1\n  row 0 \"s1\"\n  row 1 \"s3\"\n")) << snap("placing_end");
    EXPECT_TRUE(has(snap("placing_up"), " mark 0\n  row 0 \"s3\"\n  row 1 \"s1\"\n")) << snap("placing_up");
    // F8 on an emptied sentence, F6, F7 and F8 on the empty draft, PgDn on
    // the empty entry, PgUp at entry 0.
    EXPECT_EQ(trace_lines("beep"), std::vector<std::string>(6, "beep 550 200")) << trace();
    EXPECT_EQ(list_entry_text(state.lists.notepad[3]), "s3 again");
    EXPECT_EQ(list_entry_text(state.lists.notepad[4]), "new one.");
    EXPECT_EQ(state.notepad_count, 5);
    EXPECT_EQ(draft_order(), (std::vector<int>{0, 4}));

    EXPECT_TRUE(has(snap("p2"), "\"F9 Page Back\"\n  redrawn colour 14\n")) << snap("p2");
    EXPECT_TRUE(has(snap("p2"), "marked \"Checking\" colour 5")) << snap("p2");
    // Back on page one as it first was: its mark, its colour, its steps.
    const std::string again = snap("p1_again");
    EXPECT_TRUE(has(again, "marked \"Organizing\" colour 4")) << again;
    EXPECT_TRUE(has(again, "bg=4 fg=15\n  \"Page one.\"")) << again;
    EXPECT_TRUE(has(again, "\"F9 Page Back\"\n  redrawn colour 1\n")) << again;
    const std::vector<int> page_one = steps_of_line(11);
    ASSERT_EQ(page_one.size(), 2u);
    EXPECT_EQ(page_one[0], page_one[1]);
    for (const char* name : {"p2_help", "p2_help_again"})
        EXPECT_TRUE(has(snap(name), "\"Theme help for checking.\"")) << name << snap(name);

    EXPECT_TRUE(has(snap("question"), "\"F10 End Section\"\n  frame bright\n")) << snap("question");
    EXPECT_TRUE(has(snap("question"), "bg=1 fg=12\n  \"Are you sure you want to leave this section? (Y/N)\""));
    EXPECT_TRUE(has(snap("after_n"), "\" F10 Next Page \"")) << snap("after_n");
    EXPECT_FALSE(has(snap("after_n"), "F10 End Section")) << snap("after_n");
    EXPECT_FALSE(has(dump(), "F5 Add")) << dump();
}

TEST_F(OrganizingTest, F9OnTheFirstPageShowsTheParagraphDraftAgain) {
    run("Space F9 snap:again Space F10 F10 \"y\"");
    EXPECT_TRUE(has(snap("again"), "title \"Paragraph Draft\"\n  \"s0  s1  s2  s3\"")) << snap("again");
    EXPECT_EQ(steps_of_line(11).size(), 1u) << "the script did not go back";
}

TEST_F(OrganizingTest, TheArrowNoteComesAgainOnceTheDraftWasShort) {
    set_sentences({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}, 9);
    run("Space Up snap:note1 Space "            // nine sentences: the note, once
        "F6 Enter F5 F10 Enter snap:note2 Space "  // eight, then nine again
        "Up F10 F10 F10 \"y\"");
    for (const char* name : {"note1", "note2"})
        EXPECT_TRUE(has(snap(name), "\"The arrow in the display box shows that your paragraph is"))
            << name << "\n" << snap(name);
    EXPECT_EQ(state.lists.draft_count, 9);
}

}  // namespace
}  // namespace zesta
