// The text layout of wpdemo: rows broken at blanks, the explanation and the
// paging of the shown file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/wpdemo/layout.h"

namespace zesta {
namespace {

std::string letters(std::size_t count) { return std::string(count, 'x'); }

struct BreakCase {
    const char* name;
    std::string text;
    std::size_t width;
    std::vector<std::string> rows;
};

class BreakAtBlanks : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakAtBlanks, Rows) {
    const auto& c = GetParam();
    EXPECT_EQ(break_at_blanks(c.text, c.width), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakAtBlanks,
    testing::Values(
        BreakCase{"empty", "", 79, {""}}, BreakCase{"fits_exactly", letters(79), 79, {letters(79)}},
        // The only blank at 70: a row of 70 characters, then the other 29.
        BreakCase{"blank_at_70", letters(70) + " " + letters(29), 79, {letters(70), letters(29)}},
        // A blank right at the limit position still ends the row there.
        BreakCase{"blank_at_limit", letters(79) + " " + letters(5), 79, {letters(79), letters(5)}},
        // The last blank at or before the limit wins, not the first.
        BreakCase{"last_blank", "aa bb " + letters(80), 79, {"aa bb", letters(79), "x"}},
        // No blank in reach: cut hard and go on in the next row.
        BreakCase{"no_blank", letters(200), 79, {letters(79), letters(79), letters(42)}},
        BreakCase{"no_blank_explanation", letters(100), 78, {letters(78), letters(22)}},
        // A blank beyond the limit does not help the first row.
        BreakCase{"blank_too_far", letters(85) + " y", 79, {letters(79), "xxxxxx y"}},
        BreakCase{"rest_breaks_again",
                  letters(50) + " " + letters(50) + " " + letters(50),
                  79,
                  {letters(50), letters(50), letters(50)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WpdemoExplanation, NamesBothProductLines) {
    EXPECT_EQ(explanation_fill("Zesta", "Writer"),
              "This program is provided to demonstrate calling a word processor from Zesta "
              "Writer.  Edit the contents of WP.CFG to contain the full path name of your word "
              "processor.");
}

TEST(WpdemoExplanation, RowsStayWithinWidthAndKeepEveryWord) {
    auto rows = explanation_rows("The Paragraph", "Writing Tutor");
    std::string joined;
    for (const auto& row : rows) {
        EXPECT_LE(row.size(), explanation_width);
        joined += (joined.empty() ? "" : " ") + row;
    }
    EXPECT_EQ(joined, explanation_fill("The Paragraph", "Writing Tutor"));
}

TEST(WpdemoExplanation, ThreeRowsLeaveNineteenPageRows) {
    auto rows = explanation_rows("Zesta", "Writer");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(page_height(rows.size()), 19);
}

TEST(WpdemoExplanation, HugeProductNamesStillLeaveAPageRow) {
    auto rows = explanation_rows(std::string(4000, 'a'), "b");
    EXPECT_EQ(rows.size(), explanation_max_rows);
    EXPECT_GE(page_height(rows.size()), 1);
}

TEST(WpdemoPage, EveryLineStartsARowAndLongOnesGoOn) {
    std::vector<std::string> lines{"first", "", letters(70) + " " + letters(29), "last"};
    std::vector<std::string> expected{"first", "", letters(70), letters(29), "last"};
    EXPECT_EQ(page_rows(lines), expected);
}

TEST(WpdemoPage, ShownLineEndsAtLineFeedOrCarriageReturn) {
    EXPECT_EQ(shown_line("plain"), "plain");
    EXPECT_EQ(shown_line("one\ntwo\n"), "one");
    EXPECT_EQ(shown_line("one\rtwo"), "one");
    EXPECT_EQ(shown_line(""), "");
    EXPECT_EQ(shown_line(nullptr), "");
}

}  // namespace
}  // namespace zesta
