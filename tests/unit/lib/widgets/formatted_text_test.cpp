/*
 * Checks how formatted_text_make puts an insert into the %s markers of a template, and who owns
 * the text that comes back. Each table row goes through one parameterised test that expects a
 * newly built, owned text, while a separate test covers a template with no marker, which is handed
 * back as it is.
 */
#include "lib/format/formatted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zesta {
namespace {

struct Case {
    const char* name;
    const char* template_text;
    const char* insert;
    const char* expected;
};

class FormattedTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(FormattedTextCases, FillsMarkers) {
    const Case& c = GetParam();
    // The copy gives formatted_text_make writable characters, since data() on a non-const string
    // yields a char pointer and a literal must not be written to.
    std::string writable = c.template_text;
    FormattedText formatted = formatted_text_make(writable.data(), c.insert);
    ASSERT_TRUE(formatted.owns_text);
    EXPECT_STREQ(formatted.text, c.expected);
    // The built text ends like a string list: NUL then LF.
    EXPECT_EQ(formatted.text[std::string(c.expected).size() + 1], '\n');
}

// A lower-case insert is capitalised at the start, after a full stop, a backslash or a quote, but
// not after a question mark or comma.
INSTANTIATE_TEST_SUITE_P(
    Table, FormattedTextCases,
    ::testing::Values(Case{"StartOfTemplate", "%s is my topic.", "dogs", "Dogs is my topic."},
                      Case{"AfterWord", "I like %s", "dogs", "I like dogs"},
                      Case{"AfterFullStop", "Good. %s will do.", "cats", "Good. Cats will do."},
                      Case{"AfterQuestionMark", "Why? %s will do.", "cats", "Why? cats will do."},
                      Case{"AfterBackslash", "Your topic:\\%s", "cats", "Your topic:\\Cats"},
                      Case{"AfterQuote", "\"%s\"", "cats", "\"Cats\""},
                      Case{"CapitalInsert", "I like %s", "Dogs", "I like Dogs"},
                      Case{"DigitInsert", "%s. I like %s", "7 cats", "7 cats. I like 7 cats"},
                      Case{"ThreeMarkers", "%s, %s. %s", "ab", "Ab, ab. Ab"},
                      Case{"FourthMarkerStays", "%s %s %s %s", "x", "X x x %s"},
                      Case{"StrayPercent", "100% of %s", "us", "100% of us"},
                      Case{"EmptyInsert", "I like %s.", "", "I like ."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormattedText, WithoutMarkerKeepsTemplate) {
    char text[] = "No marker here.";
    FormattedText formatted = formatted_text_make(text, "dogs");
    EXPECT_FALSE(formatted.owns_text);
    // This compares addresses, not contents.
    EXPECT_EQ(formatted.text, text);
    formatted_text_free(formatted);
    EXPECT_EQ(formatted.text, nullptr);
}

}  // namespace
}  // namespace zesta
