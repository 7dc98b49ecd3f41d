// The theme chooser and the topic question seen from outside: writer run
// headless on copies of the demo lesson (eight themes, "choose from 5") and
// on fixtures with other themes and numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/writer/writer_run.h"

namespace {

using e2e::has;
using e2e::WriterLesson;

// The glove's key, then the waits of lines 17, 19, 21 and 25: the chooser.
const std::string to_chooser = "Space Space Space Space Space";
// Enter takes the theme highlighted when the chooser opens, the first one, and the typed answer
// goes to its question.
const std::string to_topic_praise = to_chooser + " Enter \"dolphins\" Enter";
// Where "//choose from" stands in PARAGRAF.LSN. Tests overwrite this line, and the show screens
// line just before it, by number, so a line added above it in the demo lesson shifts both.
constexpr int choose_from_line = 28;

// What a dump shows of the chooser: the entries after its scroll bar frame,
// the highlighted one (bright frame, pointer drawn last) and the markers.
struct ChooserView {
    std::vector<std::string> entries;
    // Index into entries, -1 when no entry has the bright frame.
    int highlighted = -1;
    bool pointer_on_highlight = false;
    bool upper = false, lower = false;
    // The text after "bar ", such as "3-7 of 8 at 5": first and last entry on the page, number of
    // themes, and the pointer's entry, counted from 0.
    std::string bar;
};

// Splits before each window header; lines ahead of the first header form a block of their own.
// Every line gets its newline back, so searches for text ending in "\n" also work on a block's
// last line.
std::vector<std::string> dump_blocks(const std::string& dump) {
    std::vector<std::string> blocks;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("window ", 0) == 0 || blocks.empty()) blocks.emplace_back();
        blocks.back() += line + "\n";
    }
    return blocks;
}

std::string first_quoted(const std::string& block) {
    // The four characters skipped are the newline, two spaces and the opening quote. The end is a
    // quote followed by a newline, so a quote inside the text does not cut it short.
    const std::size_t start = block.find("\n  \"");
    if (start == std::string::npos) return "";
    const std::size_t end = block.find("\"\n", start + 4);
    return block.substr(start + 4, end - start - 4);
}

// Depends on the order of windows in the dump: scroll bar, upper marker if there is one, entries
// from top to bottom, lower marker. A change in drawing order would change what is read here.
ChooserView chooser_view(const std::string& dump) {
    ChooserView view;
    bool after_frame = false;
    for (const std::string& block : dump_blocks(dump)) {
        const std::size_t bar = block.find("  bar ");
        if (bar != std::string::npos) {
            after_frame = true;
            view.bar = block.substr(bar + 6, block.find('\n', bar) - bar - 6);
            continue;
        }
        // Windows ahead of the scroll bar belong to the rest of the screen and may share the
        // entries' colours.
        if (!after_frame) continue;
        // Both markers have the same caption, so position tells them apart: before any entry it is
        // the upper one, after an entry the lower one.
        if (has(block, "caption \"- more -\"")) {
            (view.entries.empty() ? view.upper : view.lower) = true;
        } else if (has(block.substr(0, block.find('\n')), "bg=1 fg=15")) {
            if (has(block, "frame bright\n")) {
                // Taken before the entry is pushed, so the size is the index this entry is about
                // to get.
                view.highlighted = static_cast<int>(view.entries.size());
                // The last picture in the block has to be the pointer; an entry whose pointer lies
                // under another picture does not pass.
                const std::size_t last_picture = block.rfind("picture ");
                const std::string pointer = "picture pointer.def\n";
                view.pointer_on_highlight =
                    last_picture != std::string::npos &&
                    block.compare(last_picture, pointer.size(), pointer) == 0;
            }
            view.entries.push_back(first_quoted(block));
        }
    }
    return view;
}

std::string highlighted(const ChooserView& view) {
    return view.highlighted < 0 ? "" : view.entries[static_cast<std::size_t>(view.highlighted)];
}

// In the order the chooser lists them, which the index arithmetic of titles() and the expected
// pages rest on.
const std::vector<std::string> all_titles{
    "My Favorite Animal",    "The Best Day Ever", "My Favorite Food",   "A Good Friend",
    "A Game I Love to Play", "A Place I Love",    "My Favorite Season", "If I Had a Superpower"};

// A page of the chooser as expected: titles(3, 5) is "A Good Friend" to "If I Had a Superpower".
// first + count must not exceed the eight titles, as nothing checks it.
std::vector<std::string> titles(std::size_t first, std::size_t count) {
    return {all_titles.begin() + static_cast<long>(first),
            all_titles.begin() + static_cast<long>(first + count)};
}

// Each key has a space before it, so the result can be appended directly to a key string.
std::string keys_times(const std::string& key, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += " " + key;
    return keys;
}

// The page shows these entries with the pointer on highlight, and the
// markers asked for.
void expect_page(const ChooserView& view, const std::vector<std::string>& entries,
                 const std::string& highlight, bool upper, bool lower) {
    EXPECT_EQ(view.entries, entries);
    EXPECT_EQ(highlighted(view), highlight);
    EXPECT_TRUE(view.pointer_on_highlight);
    EXPECT_EQ(view.upper, upper);
    EXPECT_EQ(view.lower, lower);
}

TEST(ThemeChooser, UpDownScrollingMarkersAndHelp) {
    WriterLesson lesson;
    // The pointer's path by index: Up at 0 stays, five Downs reach 5, two more reach 7, one more
    // stays, five Ups come back to 2. Going below entry 4 turns the page to 3-7, since a page
    // starting at 5 would have only three themes to show.
    auto result = lesson.run(to_chooser + " snap:top Up snap:up" + keys_times("Down", 5) +
                             " snap:down5 Down Down snap:last Down snap:past" +
                             keys_times("Up", 5) + " snap:up5 F1 snap:help Space Enter snap:q");
    const ChooserView top = chooser_view(result.snap("top"));
    expect_page(top, titles(0, 5), "My Favorite Animal", false, true);
    EXPECT_EQ(top.bar, "0-4 of 8 at 0");
    // Whole dumps are compared, so a key at either end of the list must leave the entire screen
    // unchanged, not just the chooser.
    EXPECT_EQ(result.snap("up"), result.snap("top"));
    const ChooserView down5 = chooser_view(result.snap("down5"));
    expect_page(down5, titles(3, 5), "A Place I Love", true, false);
    EXPECT_EQ(down5.bar, "3-7 of 8 at 5");
    expect_page(chooser_view(result.snap("last")), titles(3, 5), "If I Had a Superpower", true,
                false);
    EXPECT_EQ(result.snap("past"), result.snap("last"));
    expect_page(chooser_view(result.snap("up5")), titles(0, 5), "My Favorite Food", false, true);

    // F1: the theme's help, an empty line, the chooser's help.
    const std::string help = result.snap("help");
    EXPECT_TRUE(has(help, "bg=0 fg=12\n  \"Write about a food you really love")) << help;
    // The three pieces are matched as one string, which also proves that exactly one empty line
    // lies between the two helps.
    EXPECT_TRUE(has(help, "dessert.\"\n  \"\"\n  \"Move the pointer with the Up and Down")) << help;
    EXPECT_TRUE(has(result.snap("q"), "\"What is your favorite food?\"")) << result.snap("q");
}

TEST(ThemeChooser, SevenThemesThreeAtATimeTurnByThree) {
    WriterLesson lesson;
    // Takes away the last title, so the remaining seven still match the front of all_titles.
    lesson.remove("superpow.thm");
    lesson.set_line("PARAGRAF.LSN", choose_from_line, "//choose from 3");
    // Index 2 is the last of page 0-2, and the next Down shows 3-5 with the pointer on its first
    // entry. Three more Downs reach index 6, where the page is 4-6 and not 6-8, because it stays
    // full at the end of the list.
    auto result = lesson.run(to_chooser + " Down Down snap:third Down snap:fourth" +
                             keys_times("Down", 3) + " snap:last");
    const ChooserView third = chooser_view(result.snap("third"));
    EXPECT_EQ(third.entries, titles(0, 3));
    EXPECT_TRUE(third.lower);
    const ChooserView fourth = chooser_view(result.snap("fourth"));
    EXPECT_EQ(fourth.entries, titles(3, 3));
    EXPECT_EQ(fourth.highlighted, 0);
    EXPECT_TRUE(fourth.upper);
    EXPECT_TRUE(fourth.lower);
    const ChooserView last = chooser_view(result.snap("last"));
    EXPECT_EQ(last.entries, titles(4, 3));
    EXPECT_EQ(highlighted(last), "My Favorite Season");
    EXPECT_TRUE(last.upper);
    EXPECT_FALSE(last.lower);
}

TEST(ThemeChooser, TheNumberOfEntriesShown) {
    struct Case {
        std::string line;
        std::vector<std::string> keep;  // theme files kept; empty: all eight
        std::size_t entries;
        bool lower;
    };
    // Fewer themes than asked for shows them all; a missing number or 0 shows one entry; 9 is held
    // to five although eight themes exist.
    const std::vector<Case> cases{
        {"//choose from 5", {"food.thm", "friend.thm"}, 2, false},
        {"//choose from", {}, 1, true},
        {"//choose from 0", {}, 1, true},
        {"//choose from 9", {}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriterLesson lesson;
        lesson.set_line("PARAGRAF.LSN", choose_from_line, c.line);
        // A case that keeps files loses the six named here, which leaves food.thm and friend.thm.
        if (!c.keep.empty()) {
            for (const std::string name : {"animals.thm", "bestday.thm", "games.thm", "places.thm",
                                           "seasons.thm", "superpow.thm"})
                lesson.remove(name);
        }
        auto result = lesson.run(to_chooser + " snap:c");
        const ChooserView view = chooser_view(result.snap("c"));
        EXPECT_EQ(view.entries.size(), c.entries);
        EXPECT_FALSE(view.upper);
        EXPECT_EQ(view.lower, c.lower);
    }
}

TEST(ThemeChooser, WithoutShowScreensTheChooserLoadsTheThemesItself) {
    WriterLesson lesson;
    // Replaces the show screens line with other text instead of deleting it, so that the line
    // numbers after it hold.
    lesson.set_line("PARAGRAF.LSN", choose_from_line - 1, "/show screens passed over");
    // No wait of its own: the chooser follows line 25's message at once.
    auto result = lesson.run("Space Space Space Space snap:c Down Enter snap:q");
    const ChooserView view = chooser_view(result.snap("c"));
    EXPECT_EQ(view.entries, titles(0, 5));
    EXPECT_EQ(view.highlighted, 0);
    EXPECT_TRUE(has(result.snap("q"), "\"What was the best day you ever had?\""))
        << result.snap("q");
}

TEST(ThemeChooser, NoThemeEndsAfterAKey) {
    WriterLesson lesson;
    lesson.remove_themes();
    // Run twice to pin down the moment of the end: without a further key the program is still
    // waiting, with one more Space it exits with status 1.
    auto waiting = lesson.run(to_chooser);
    EXPECT_EQ(waiting.status(), 3);  // still waiting for the key after the message
    EXPECT_TRUE(has(waiting.trace(), "console \"No *.thm files!\"")) << waiting.trace();
    WriterLesson fresh;  // the first run signed its student in
    fresh.remove_themes();
    auto result = fresh.run(to_chooser + " Space");
    EXPECT_EQ(result.status(), 1) << result.run.err;
}

TEST(TopicQuestion, TheAnswerGoesIntoTheMessagesAndTheTopicLabelStays) {
    WriterLesson lesson;
    // The answer is typed in two halves around a refused exit; "dolphins" in the later message
    // proves that "dol" survived the question.
    auto result = lesson.run(to_chooser + " Enter \"dol\" S-F10 \"n\" \"phins\" Enter snap:p");
    const std::string dump = result.snap("p");
    EXPECT_TRUE(has(dump, "  \" F2 Topic \"\n")) << dump;
    EXPECT_TRUE(has(dump, "\"Before you write, collect some ideas about dolphins.\"")) << dump;
    EXPECT_FALSE(has(dump, "Which animal")) << dump;
    EXPECT_FALSE(has(dump, "cursor")) << dump;
    EXPECT_FALSE(has(dump, "Writing a Paragraph")) << dump;
    // Shift-F10 in the answer box: the question, then the box beeps and
    // editing goes on.
    EXPECT_EQ(result.trace_lines("beep "), (std::vector<std::string>{"beep 550 200"}));
    const std::string praise = "  \"So far so good!\"\n  frame raised\n  picture ";
    const std::size_t at = dump.find(praise);
    ASSERT_NE(at, std::string::npos) << dump;
    // Searching for the line end starts after the praise text, which holds newlines itself; the
    // piece thus runs through the picture's file name.
    const std::string picture = dump.substr(at, dump.find('\n', at + praise.size()) - at);
    EXPECT_TRUE(has(picture, ".DEF")) << picture;
    WriterLesson second;
    auto again = second.run(to_topic_praise + " snap:p");
    // A fresh lesson without the interruption has to show the same picture with the praise, so the
    // choice may not vary between runs or with the refused exit.
    EXPECT_TRUE(has(again.snap("p"), picture)) << again.snap("p");
}

}  // namespace
