// Key script text: what each token becomes, and the faults the parser names.
#include "platform/backend/key_script.h"

#include <gtest/gtest.h>

namespace {

using pc::ScriptItem;

std::vector<ScriptItem> parse(const std::string& text) {
    std::vector<ScriptItem> items;
    std::string error;
    EXPECT_TRUE(pc::parse_key_script(text, items, error)) << text << ": " << error;
    return items;
}

// A compact picture of the items: keys as hex words, groups in brackets.
std::string shape(const std::vector<ScriptItem>& items) {
    std::string out;
    char word[8];
    for (const auto& item : items) {
        if (!out.empty()) out += ' ';
        switch (item.kind) {
            case ScriptItem::Kind::wait:
                out += "w" + std::to_string(item.ticks);
                break;
            case ScriptItem::Kind::snap:
                out += "s:" + item.name;
                break;
            case ScriptItem::Kind::keys:
                if (item.busy) out += '~';
                if (item.words.size() > 1) out += '[';
                for (size_t i = 0; i < item.words.size(); ++i) {
                    std::snprintf(word, sizeof word, "%s%04X", i ? "," : "", item.words[i]);
                    out += word;
                }
                if (item.words.size() > 1) out += ']';
        }
    }
    return out;
}

TEST(KeyScript, TokensBecomeItems) {
    const struct {
        const char* text;
        const char* items;
    } cases[] = {
        {"\"ab\"", "1E61 3062"},
        {"\"a b\"", "1E61 3920 3062"},
        {R"("\"\\")", "2822 2B5C"},
        {"Enter Esc S-F10 C-Right F12", "1C0D 011B 5D00 7400 8600"},
        {"key:0x4400 key:27", "4400 001B"},
        {"[ \"ab\" Enter ]", "[1E61,3062,1C0D]"},
        {"~Esc ~\"x\"", "~011B ~2D78"},
        {"wait:18 snap:first-1", "w18 s:first-1"},
        {"# a comment \"x\"\nTab # more\n", "0F09"},
        {"\"#\"", "0423"},
        // UTF-8 text types PC characters, as the window's text input does.
        {"\"Jos\xC3\xA9\"", "244A 186F 1F73 0082"},
        {"\"\xC3\x91\xC3\x9F \xC2\xA3\xE2\x95\x94\"", "00A5 00E1 3920 009C 00C9"},
        {"[ ]", ""},
        {"[ \"abcdefghijklmn\" Enter ]",
         "[1E61,3062,2E63,2064,1265,2166,2267,2368,1769,246A,256B,266C,326D,316E,1C0D]"},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(parse(c.text)), c.items) << c.text;
}

TEST(KeyScript, FaultsNameTheLineAndTheToken) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"Enter\n  Bogus", "line 2: unknown token \"Bogus\""},
        {"F11", "line 1: unknown token \"F11\""},
        {"~", "line 1: unknown token \"~\""},
        {"key:65536", "line 1: unknown token \"key:65536\""},
        {"\n\"abc", "line 2: text not closed by \""},
        {R"("\n")", "line 1: bad escape in a text (only \\\" and \\\\)"},
        {"[ \"a\"\n", "line 1: [ not closed by ]"},
        {"]", "line 1: ] without ["},
        {"[ [", "line 1: [ inside [ ]"},
        {"[ wait:3 ]", "line 1: \"wait:3\" inside [ ]"},
        {"[ ~Esc ]", "line 1: \"~Esc\" inside [ ]"},
        {"[ ~\"ab\" ]", "line 1: ~\"...\" inside [ ]"},
        {"[ \"abcdefghijklmno\"\n  Enter ]",
         "line 1: [ ] of 16 keys (the type-ahead buffer holds 15)"},
        {"wait:x", "line 1: bad tick count in \"wait:x\""},
        {"\"5 \xE2\x82\xAC\"", "line 1: \"\xE2\x82\xAC\" has no PC character"},
        {"Enter\n\"caf\x82\"", "line 2: a text that is not UTF-8"},
        {"snap:../up",
         "line 1: bad snapshot name in \"snap:../up\" (letters, digits, _ - and . only)"},
        {"snap:", "line 1: bad snapshot name in \"snap:\" (letters, digits, _ - and . only)"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptItem> items;
        std::string error;
        EXPECT_FALSE(pc::parse_key_script(c.text, items, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(KeyScript, FormattedRestParsesToTheSameItems) {
    const auto items = parse("\"a\" [ Up Down ] ~Esc wait:7 snap:x key:0");
    const auto again = parse(pc::format_key_script(items, 0));
    EXPECT_EQ(shape(again), shape(items));
    EXPECT_EQ(shape(parse(pc::format_key_script(items, 2))), "~011B w7 s:x 0000");
}

}  // namespace
