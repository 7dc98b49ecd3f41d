// The theme's reading steps and its body block.
#include "lib/lesson/theme_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/lib/text/text_of.h"

namespace zesta {
namespace {

// A theme of three pre-writing prompts and a body block of three pairs and
// the general one.
const char* const three_prompt_theme =
    "Pets\r\n?help on pets\r\nWhich pet?\r\n?answer help\r\n"
    "p1\r\n?h1\r\np2\r\n?h2\r\np3\r\n?h3\r\n\r\n"
    "//body start\r\nw0\r\n?v0\r\nw1\r\n?v1\r\nw2\r\n?v2\r\nown\r\n?own help\r\n//body end\r\n"
    "after\r\n?after help\r\n";

// Both calls step to the next line first and then read it, so the "t" under the cursor at the
// start is never returned.
TEST(ThemeReading, TextsAndHelps) {
    TextFile theme = text_of("t\r\n?\r\n\r\n?x\r\nlast");
    EXPECT_STREQ(theme_next_help(theme), "");    // "?" alone
    EXPECT_STREQ(theme_next_help(theme), "");    // an empty line
    EXPECT_STREQ(theme_next_text(theme), "?x");  // whole, for "?//theme"
    // The help call drops the first character without asking whether it is "?", so "last" loses
    // its "l".
    EXPECT_STREQ(theme_next_help(theme), "ast");
    EXPECT_EQ(theme_next_text(theme), nullptr);
    EXPECT_EQ(theme_next_help(theme), nullptr);
}

// Items count from 0, and an item beyond the last pair gets the last pair: 3, 4 and 19 all read
// "own", the fourth of four.
TEST(ThemeReading, BodyPairForEachItem) {
    struct Case {
        int item;
        const char* prompt;
        const char* help;
    };
    const Case cases[] = {
        {0, "w0", "v0"},        {1, "w1", "v1"},        {2, "w2", "v2"},
        {3, "own", "own help"}, {4, "own", "own help"}, {19, "own", "own help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case needs a fresh text because the calls below move the cursor.
        TextFile theme = text_of(three_prompt_theme);
        // The pre-writing section has read up to the empty line before the block.
        for (int i = 0; i < 10; ++i) text_file_next_line(theme);
        ASSERT_STREQ(theme.line, "");
        BodyPair pair = theme_body_pair(theme, c.item);
        EXPECT_STREQ(pair.prompt, c.prompt);
        EXPECT_STREQ(pair.help, c.help);
        // A later write steps back to the block's start and counts again.
        pair = theme_body_pair(theme, 0);
        EXPECT_STREQ(pair.prompt, "w0");
        // The cursor is left on the "//body end" line itself; the next text call then steps off it
        // to "after".
        ASSERT_TRUE(theme_to_body_end(theme));
        EXPECT_STREQ(theme_next_text(theme), "after");
        EXPECT_STREQ(theme_next_help(theme), "after help");
    }
}

TEST(ThemeReading, ThreePromptsThreePairsFifthIdeaUsesTheThird) {
    TextFile theme = text_of(
        "T\r\n?h\r\nQ\r\n?q\r\np1\r\n?h1\r\np2\r\n?h2\r\np3\r\n?h3\r\n\r\n"
        "//body start\r\nw0\r\n?v0\r\nw1\r\n?v1\r\nw2\r\n?v2\r\n//body end\r\n");
    theme.line = theme.text;
    text_file_next_line(theme);
    // The search back looks no further than the lines behind the cursor, and when it finds no
    // block start it leaves the cursor where it was.
    EXPECT_FALSE(theme_back_to_body_start(theme));  // none before the second line
    EXPECT_STREQ(theme.line, "?h");
    for (int i = 0; i < 10; ++i) text_file_next_line(theme);  // standing on "//body start"
    // Item 4 is the fifth idea. With three pairs, items 0 to 2 have their own, and this one takes
    // the last, "w2".
    BodyPair pair = theme_body_pair(theme, 4);
    EXPECT_STREQ(pair.prompt, "w2");
    EXPECT_STREQ(pair.help, "v2");
}

// A lookup without a pair reports found as false, gives empty strings and not null, and leaves the
// cursor alone. The end of the text closes a block as "//body end" does: item 5 in a block of two
// pairs cut short gets "w1".
TEST(ThemeReading, BadlyFormedBodyBlocks) {
    struct Case {
        const char* what;
        const char* theme;
        int item;
        const char* prompt;
        const char* help;
    };
    const Case cases[] = {
        {"no block at all", "a\r\nb\r\n", 0, nullptr, nullptr},
        {"the block only ahead of the cursor", "a\r\nb\r\n//body start\r\nw0\r\n?v0\r\n//body end\r\n", 0,
         "w0", "v0"},
        {"empty block", "//body start\r\n//body end\r\n", 0, nullptr, nullptr},
        {"no help line at the end", "//body start\r\nw0", 0, "w0", ""},
        {"a text that begins with an LF", "\n", 0, nullptr, nullptr},
        {"no block end", "//body start\r\nw0\r\n?v0\r\nw1\r\n?v1", 5, "w1", "v1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextFile theme = text_of(c.theme);
        // Kept to show below that a failed lookup has not moved the cursor.
        char* const cursor = theme.line;
        BodyPair pair = theme_body_pair(theme, c.item);
        EXPECT_EQ(pair.found, c.prompt != nullptr);
        if (c.prompt == nullptr) {
            EXPECT_STREQ(pair.prompt, "");
            EXPECT_STREQ(pair.help, "");
            EXPECT_EQ(theme.line, cursor);
            // The empty block does have an end line, which the search could reach, so the check
            // that it fails is left to themes without one.
            if (std::string(c.theme).find("//body end") == std::string::npos) {
                EXPECT_FALSE(theme_to_body_end(theme));
                EXPECT_EQ(theme.line, cursor);
            }
        } else {
            EXPECT_STREQ(pair.prompt, c.prompt);
            EXPECT_STREQ(pair.help, c.help);
        }
    }
}

TEST(ThemeReading, BackToBodyStartFromARunOutTheme) {
    TextFile theme = text_of("x\r\n//body start\r\nw\r\n?v\r\n//body end\r\ny\r\n");
    while (text_file_next_line(theme) != nullptr) {
    }
    // The cursor has run through all the lines, and the block start is the second of them, so the
    // way back has to work from a theme with no next line left.
    ASSERT_TRUE(theme_back_to_body_start(theme));
    EXPECT_STREQ(theme.line, "//body start");
}

}  // namespace
}  // namespace zesta
