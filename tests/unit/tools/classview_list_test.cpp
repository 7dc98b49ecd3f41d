// The class list as pure logic: the order of the rows, the class filter, the
// highlight and its page, the letter jump, a new reading and the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/classview/class_list.h"

namespace zesta {
namespace {

ClassRow student(int record, const std::string& name, const std::string& code,
                 Phase phase = Phase::not_saved) {
    ClassRow row;
    row.record = record;
    row.name = name;
    row.class_code = code;
    row.phase = phase;
    return row;
}

std::vector<std::string> names(const ClassList& list) {
    std::vector<std::string> shown;
    for (const ClassRow* row : class_list_rows(list)) shown.push_back(row->name);
    return shown;
}

std::string current_name(const ClassList& list) {
    const ClassRow* row = class_list_current(list);
    return row ? row->name : "(none)";
}

ClassList list_of(std::vector<ClassRow> rows, int page_rows = 3) {
    ClassList list;
    class_list_set_page_rows(list, page_rows);
    ClassIndex index;
    index.rows = std::move(rows);
    class_list_set(list, std::move(index));
    return list;
}

// Class code first, then name, each ignoring the case of letters; bytes
// beyond ASCII compare as bytes; equal rows keep their index order.
TEST(ClassList, SortsByClassThenNameIgnoringCase) {
    ClassList list = list_of({student(0, "zoe", "5B"), student(1, "Ann Lee", "5b"),
                              student(2, "bob", ""), student(3, "ANN", "5B"),
                              student(4, "\xC9mile", "4A"), student(5, "Ann Lee", "5B"),
                              student(6, "Emil", "4A"), student(7, "ann", "5B")});
    EXPECT_EQ(names(list), (std::vector<std::string>{"bob", "Emil", "\xC9mile", "ANN", "ann",
                                                     "Ann Lee", "Ann Lee", "zoe"}));
    EXPECT_EQ(class_list_rows(list)[5]->record, 1);
    EXPECT_EQ(class_list_rows(list)[6]->record, 5);
}

TEST(ClassList, FilterListsOneClassIgnoringCaseAndEmptyListsAll) {
    ClassList list = list_of({student(0, "a", "5B"), student(1, "b", "4A"), student(2, "c", "5b"),
                              student(3, "d", "5BX")});
    class_list_set_filter(list, "5b");
    EXPECT_EQ(names(list), (std::vector<std::string>{"a", "c"}));
    class_list_set_filter(list, "6C");
    EXPECT_TRUE(names(list).empty());
    EXPECT_EQ(class_list_current(list), nullptr);
    EXPECT_FALSE(class_list_jump(list, 'a'));
    class_list_set_filter(list, "");
    EXPECT_EQ(names(list).size(), 4u);
}

struct MoveCase {
    const char* name;
    int highlight, top;  // before
    pc::KeyCode key;
    int want_highlight, want_top;
};

class ClassListMove : public testing::TestWithParam<MoveCase> {};

// Ten rows, pages of three.
TEST_P(ClassListMove, MovesTheHighlightAndItsPage) {
    const MoveCase& c = GetParam();
    std::vector<ClassRow> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(student(i, std::string(1, char('a' + i)), ""));
    ClassList list = list_of(rows);
    list.highlight = c.highlight;
    list.top = c.top;
    EXPECT_TRUE(class_list_move(list, c.key));
    EXPECT_EQ(list.highlight, c.want_highlight);
    EXPECT_EQ(list.top, c.want_top);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClassListMove,
    testing::Values(MoveCase{"down_in_page", 0, 0, pc::key_down, 1, 0},
                    MoveCase{"down_off_page", 2, 0, pc::key_down, 3, 1},
                    MoveCase{"down_at_end", 9, 7, pc::key_down, 9, 7},
                    MoveCase{"up_at_start", 0, 0, pc::key_up, 0, 0},
                    MoveCase{"up_off_page", 3, 3, pc::key_up, 2, 2},
                    MoveCase{"page_down", 1, 0, pc::key_page_down, 4, 3},
                    MoveCase{"page_down_at_end", 8, 7, pc::key_page_down, 9, 7},
                    MoveCase{"page_up", 5, 4, pc::key_page_up, 2, 1},
                    MoveCase{"page_up_at_start", 1, 0, pc::key_page_up, 0, 0},
                    MoveCase{"home", 6, 5, pc::key_home, 0, 0},
                    MoveCase{"end", 1, 0, pc::key_end, 9, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassList, OtherKeysAreNoMoves) {
    ClassList list = list_of({student(0, "a", "")});
    EXPECT_FALSE(class_list_move(list, pc::key_enter));
    EXPECT_FALSE(class_list_move(list, 'a'));
}

// The next name after the highlight with that letter, in either case, going
// round; a letter no name begins with leaves the highlight.
TEST(ClassList, LetterJumpsToTheNextNameWithIt) {
    ClassList list = list_of({student(0, "Ann", ""), student(1, "bob", ""), student(2, "Bea", ""),
                              student(3, "cy", ""), student(4, "", "")});
    EXPECT_EQ(current_name(list), "");  // the empty name sorts first
    EXPECT_TRUE(class_list_jump(list, 'b'));
    EXPECT_EQ(current_name(list), "Bea");
    EXPECT_TRUE(class_list_jump(list, 'B'));
    EXPECT_EQ(current_name(list), "bob");
    EXPECT_TRUE(class_list_jump(list, 'b'));
    EXPECT_EQ(current_name(list), "Bea");
    EXPECT_TRUE(class_list_jump(list, 'c'));
    EXPECT_EQ(current_name(list), "cy");
    EXPECT_EQ(list.top, 2);  // on the page
    EXPECT_FALSE(class_list_jump(list, 'z'));
    EXPECT_EQ(current_name(list), "cy");
}

// A new reading keeps the highlight on the same student where the rows
// before it changed; a student no longer listed leaves it at the same place.
TEST(ClassList, NewReadingKeepsTheHighlightOnTheStudent) {
    ClassList list = list_of({student(0, "cy", ""), student(1, "dee", ""), student(2, "eve", "")});
    class_list_jump(list, 'd');
    ClassIndex grown;
    grown.rows = {student(0, "cy", ""), student(1, "dee", ""), student(2, "eve", ""),
                  student(3, "al", ""), student(4, "bo", "")};
    class_list_set(list, grown);
    EXPECT_EQ(current_name(list), "dee");
    EXPECT_EQ(list.highlight, 3);

    // Record 1 now holds another student: the place is kept.
    ClassIndex reused = grown;
    reused.rows[1].name = "dan";
    class_list_set(list, reused);
    EXPECT_EQ(list.highlight, 3);
    EXPECT_EQ(current_name(list), "dan");

    ClassIndex shrunk;
    shrunk.rows = {student(0, "cy", "")};
    class_list_set(list, shrunk);
    EXPECT_EQ(current_name(list), "cy");
}

TEST(ClassList, SummaryCountsTheListedStudentsAndTheFreeNamedRecords) {
    ClassIndex index;
    index.rows = {student(0, "a", "5B", Phase::pre_writing), student(1, "b", "5B", Phase::writing),
                  student(2, "c", "5B", Phase::writing),     student(3, "d", "4A", Phase::finished),
                  student(4, "e", "5B", Phase::not_saved),   student(5, "f", "5B", Phase::damaged)};
    index.free_named_classes = {"5B", "4A", "4a"};
    ClassList list;
    class_list_set(list, index);
    EXPECT_EQ(class_list_summary(list),
              "6 students, 3 free  pre-writing 1  writing 2  finished 1  damaged 1  no saved work 1");
    class_list_set_filter(list, "4A");
    EXPECT_EQ(class_list_summary(list), "1 student, 2 free  finished 1  no saved work 0");
}

// Twenty-seven students in all five phases and every other state: the
// summary breaks at its double blanks into lines of 79, each count whole.
TEST(ClassList, SummaryOfEveryPhaseBreaksIntoWholeCounts) {
    ClassIndex index;
    for (int i = 0; i < 27; ++i) index.rows.push_back(student(i, "s", "5B", static_cast<Phase>(i % phase_count)));
    index.free_named_classes = std::vector<std::string>(12, "5B");
    ClassList list;
    class_list_set(list, index);
    const std::string summary = class_list_summary(list);
    EXPECT_GT(summary.size(), 79u);
    const std::vector<std::string> lines = class_summary_lines(summary, 79);
    ASSERT_EQ(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 79u);
        EXPECT_EQ(line.find("  ", line.size() - 2), std::string::npos) << line;
        joined += (joined.empty() ? "" : "  ") + line;
    }
    EXPECT_EQ(joined, summary);
    EXPECT_NE(lines.back().find("no saved work 3"), std::string::npos) << lines.back();
    EXPECT_EQ(class_summary_lines("4 students, 1 free  no saved work 1", 79),
              std::vector<std::string>{"4 students, 1 free  no saved work 1"});
}

// S cycles class and name, where (the earliest phase first) and last
// worked (the longest ago first); equals keep class and name order, and the
// highlight stays on its student.
TEST(ClassList, OrdersByWhereAndByLastWorked) {
    std::vector<ClassRow> rows = {student(0, "ann", "5B", Phase::organizing),
                                  student(1, "bo", "5B", Phase::pre_writing),
                                  student(2, "cy", "4A", Phase::organizing),
                                  student(3, "di", "5B", Phase::topic)};
    const int64_t minutes[] = {300, 100, 200, 100};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].worked_minutes = minutes[i];
    ClassList list = list_of(rows, 10);
    EXPECT_EQ(names(list), (std::vector<std::string>{"cy", "ann", "bo", "di"}));
    class_list_jump(list, 'a');
    EXPECT_EQ(class_order_after(ClassOrder::class_and_name), ClassOrder::phase);
    class_list_set_order(list, ClassOrder::phase);
    EXPECT_EQ(names(list), (std::vector<std::string>{"di", "bo", "cy", "ann"}));
    EXPECT_EQ(current_name(list), "ann");
    class_list_set_order(list, class_order_after(list.order));
    EXPECT_EQ(list.order, ClassOrder::last_worked);
    EXPECT_EQ(names(list), (std::vector<std::string>{"bo", "di", "cy", "ann"}));
    class_list_set_filter(list, "5b");
    EXPECT_EQ(names(list), (std::vector<std::string>{"bo", "di", "ann"}));
    EXPECT_EQ(class_order_after(list.order), ClassOrder::class_and_name);
    EXPECT_EQ(class_order_text(ClassOrder::last_worked), "last worked");
}

}  // namespace
}  // namespace zesta
