// The lesson script's line kinds, keyword recognition and numbers.
#include "lib/lesson/lesson_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace zesta {
namespace {

// The first characters decide: two slashes make a command, one slash alone or before something
// else is ignored, and "?" wins over the slashes behind it. A blank in front turns a command into
// text.
TEST(LessonLines, LineKinds) {
    struct Case {
        const char* line;
        LineKind kind;
    };
    const Case cases[] = {
        {"//title", LineKind::command}, {"//", LineKind::command},    {"?help", LineKind::help},
        {"?", LineKind::help},          {"?//theme", LineKind::help}, {"Hello", LineKind::text},
        {"", LineKind::text},           {" //title", LineKind::text}, {"/x", LineKind::ignored},
        {"/", LineKind::ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(line_kind(c.line), c.kind);
    }
    EXPECT_STREQ(help_line_text("?"), "");
    EXPECT_STREQ(help_line_text("?Press Enter."), "Press Enter.");
    // An empty line has no mark to skip, so the result must stay on its terminator and not step
    // past it.
    EXPECT_STREQ(help_line_text(""), "");
}

TEST(LessonLines, EveryKeywordMatchesItsOwnText) {
    for (int i = 0; i < keyword_count; ++i) {
        const KeywordEntry& entry = keyword_table()[i];
        SCOPED_TRACE(std::string(entry.text));
        // The table is indexed by the enum's value, so a keyword added to one must get the same
        // position in the other.
        EXPECT_EQ(static_cast<int>(entry.keyword), i);
        EXPECT_EQ(keyword_match(entry.text), entry.keyword);
        EXPECT_EQ(keyword_text(entry.keyword), entry.text);
    }
    // The heading is what a command without a keyword reads as, so it has no text of its own.
    EXPECT_EQ(keyword_text(Keyword::heading), "");
}

// The rules differ by keyword. "title" needs the whole text, so a blank at the end makes it a
// heading. "pre" needs only the beginning, so "//prefoo 5" is pre with 5. "choose from" and "show
// screens" are found in the middle too, and "show screens" wins when both are present. "sample
// paragraph" ignores case, while "//Pre 5" is a heading.
TEST(LessonLines, Recognition) {
    struct Case {
        const char* line;
        Keyword keyword;
        int number;
    };
    // Order matters among keywords that share a beginning: "//pre box title" is matched whole
    // before "pre" gets its turn, but with " 2" added it falls to pre with the number 2.
    const Case cases[] = {
        {"//Sections", Keyword::heading, 0},
        {"//sections", Keyword::sections, 0},
        {"//Title", Keyword::heading, 0},
        {"//title ", Keyword::heading, 0},
        {"//SAMPLE PARAGRAPH", Keyword::sample_paragraph, 0},
        {"//Sample Paragraph", Keyword::sample_paragraph, 0},
        {"//sample paragraphs", Keyword::heading, 0},
        {"//pre box title", Keyword::pre_box_title, 0},
        {"//pre box title 2", Keyword::pre, 2},
        {"//pre 5", Keyword::pre, 5},
        {"//prefoo 5", Keyword::pre, 5},
        {"//pre", Keyword::pre, 0},
        {"//pre x", Keyword::pre, 0},
        {"//Pre 5", Keyword::heading, 0},
        {"//write topic", Keyword::write_topic, 0},
        {"//write", Keyword::write, 0},
        {"//write ", Keyword::heading, 0},
        {"//write conclusion", Keyword::write_conclusion, 0},
        {"//select write", Keyword::select_write, 0},
        {"//Writing: choose from the themes 6", Keyword::choose_from, 6},
        {"//choose from 4", Keyword::choose_from, 4},
        {"//Part one: show screens 3", Keyword::show_screens, 3},
        {"//show screens and choose from 4", Keyword::show_screens, 4},
        {"//response after choice", Keyword::response_after_choice, 0},
        {"//response after choice and more", Keyword::response_after_choice, 0},
        {"//next response after choice", Keyword::next_response_after_choice, 0},
        {"//the response after choice", Keyword::heading, 0},
        {"//pick", Keyword::pick, 0},
        {"//pick all", Keyword::pick_all, 0},
        {"//pick inst", Keyword::pick_inst, 0},
        {"//print/save", Keyword::print_save, 0},
        {"//goto loop", Keyword::goto_loop, 0},
        {"//loop", Keyword::loop, 0},
        {"//theme", Keyword::theme, 0},
        {"//complete", Keyword::complete, 0},
        {"//end", Keyword::end, 0},
        {"//The End", Keyword::heading, 0},
        {"//", Keyword::heading, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CommandLine command = command_line_read(c.line);
        EXPECT_EQ(command.keyword, c.keyword);
        EXPECT_EQ(command.number, c.number);
        // The text keeps everything after the two slashes, number and blanks included; for "//"
        // alone that is the empty string at the terminator.
        EXPECT_STREQ(command.text, c.line + 2);
    }
}

// Digits are read from just behind the last blank up to the first other character, so "12x" gives
// 12 and "x12" gives 0. A blank at the end leaves nothing to read, and a line without a blank
// gives 0 as well.
TEST(LessonLines, NumberAfterTheLastBlank) {
    struct Case {
        const char* line;
        int number;
    };
    // Numbers too big for an int stop at its ends. The lowest is written as a subtraction because
    // 2147483648 is no int literal.
    const Case cases[] = {
        {"//pre 5", 5},
        {"//pre 12x", 12},
        {"//pre x12", 0},
        {"//pre", 0},
        {"//pre 5 ", 0},
        {"//pre 3 7", 7},
        {"//pre -2", -2},
        {"//pre +4", 4},
        {"//pre 99999999999", 2147483647},
        {"//pre -99999999999", -2147483647 - 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(number_after_last_blank(c.line), c.number);
    }
}

// A single slash is shorter than the command mark, so skipping two characters would pass the end
// of the string.
TEST(LessonLines, NonCommandLinesReadAsEmptyHeadings) {
    CommandLine command = command_line_read("/");
    EXPECT_EQ(command.keyword, Keyword::heading);
    EXPECT_STREQ(command.text, "");
}

}  // namespace
}  // namespace zesta
