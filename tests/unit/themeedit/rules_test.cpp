// The small rules of zq-te: which names a teacher may type, how a sentence
// sample's line divides, what a help field is filled with, and the colours
// of the sections.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/lib/text/text_of.h"
#include "themeedit/cursors.h"
#include "themeedit/editor_state.h"
#include "themeedit/themes.h"
#include "themeedit/walk.h"

namespace {

// Checks each rule by plain calls on small inputs, with no walk of a lesson running. Three tests
// go through tables of cases and name the input that failed, while the colour test feeds each
// result into the next call. The help field test chains the most calls: a file's current line
// becomes help text, fills a buffer and is read back from it.
TEST(ThemeNameRule, OneToEightCharactersThatDosAllows) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // Eight characters pass and nine fail, which holds the length limit from both sides.
    for (const Case& c : {Case{"weather", true}, Case{"FOOD", true}, Case{"a", true},
                          Case{"12345678", true}, Case{"my-pets", true}, Case{"", false},
                          Case{"123456789", false}, Case{"a b", false}, Case{"a.b", false},
                          Case{"a\\b", false}, Case{"a/b", false}, Case{"a*", false},
                          Case{"what?", false}, Case{"\x1f", false}}) {
        EXPECT_EQ(zqte::theme_name_acceptable(c.name), c.accepted) << '"' << c.name << '"';
    }
}

TEST(SentenceSplit, IntroductionBeforeTheFirstBackslashSentenceAfter) {
    // Both parts are longer than 255 characters, so a length kept in one byte would show.
    const std::string long_line = std::string(300, 'i') + "\\\\" + std::string(298, 's');
    struct Case {
        std::string line, introduction, sentence;
    };
    // One or two backslashes are taken as the divider; of three, the last stays and begins the
    // sentence.
    for (const Case& c : {Case{"About food.\\\\Pizza is hot.", "About food.", "Pizza is hot."},
                          Case{"No backslash at all", "No backslash at all", ""},
                          Case{"One\\backslash", "One", "backslash"},
                          Case{"Ends in one\\", "Ends in one", ""},
                          Case{"Three\\\\\\more", "Three", "\\more"}, Case{"", "", ""},
                          Case{long_line, std::string(300, 'i'), std::string(298, 's')}}) {
        const zqte::SentenceParts parts = zqte::sentence_split(c.line);
        EXPECT_EQ(parts.introduction, c.introduction) << c.line;
        EXPECT_EQ(parts.sentence, c.sentence) << c.line;
    }
}

TEST(HelpField, FilledFromTheSecondCharacterAndBounded) {
    struct Case {
        std::string line;
        bool present;  // false: the file has run out
        std::string filled;
    };
    const std::string long_help = "?" + std::string(599, 'h');
    for (const Case& c : {Case{"?x", true, "x"}, Case{"?", true, ""}, Case{"", true, ""},
                          Case{"", false, ""},
                          Case{long_help, true, std::string(zqte::text_limit, 'h')}}) {
        zesta::TextFile file = zesta::text_of(c.line + "\r\n");
        // Two steps from a file of one line go past its end, where the help text must still come
        // out empty.
        if (!c.present) {
            zesta::text_file_next_line(file);
            zesta::text_file_next_line(file);
        }
        zqte::TextBuffer buffer;
        // The marks prove that buffer_set wrote the line break checked below: for "?x" it must
        // stand at index 2, after the text and one more byte.
        buffer.fill('#');
        zqte::buffer_set(buffer, zqte::help_text_of(zqte::line_at(file)));
        EXPECT_EQ(zqte::buffer_text(buffer), c.filled) << c.line;
        // The edit box reads the buffer as a string list of one string.
        EXPECT_EQ(buffer[c.filled.size() + 1], '\n');
    }
}

TEST(SectionColour, FourFiveSixThenFourAgain) {
    std::vector<int> colours;
    // Starting from 3 makes the first heading 4.
    for (int colour = 3, heading = 0; heading < 8; ++heading) {
        colour = zqte::next_section_colour(colour);
        colours.push_back(colour);
    }
    EXPECT_EQ(colours, (std::vector<int>{4, 5, 6, 4, 5, 6, 4, 5}));
}

}  // namespace
