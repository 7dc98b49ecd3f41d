/*
 * Checks a lesson script and one theme against each other in a single walk of the script. The
 * inherited run() calls the hooks that Walker overrides, and they take from the theme the lines
 * each section needs, so the order of sections decides which theme line each check sees. The hooks
 * share both file cursors and what earlier sections left behind: prompt counts, example sentences,
 * loop flags and messages still to be closed. Problems go to the caller's list without stopping
 * the walk. At the end, text still left in the theme is reported too.
 */
#include "tests/unit/lessons/lesson_walk.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "lib/lesson/lesson_lines.h"
#include "lib/lesson/lesson_walk.h"
#include "lib/lesson/theme_reading.h"
#include "lib/lesson/theme_fixed_lines.h"

namespace lessons {
namespace {

// The fixed lines and the prompt limit are the theme editor's own.
using namespace zesta::theme_lines;

using zesta::CommandLine;
using zesta::Keyword;
using zesta::TextFile;

// A theme with 2 pre-writing prompts is reported, one with 3 is accepted. The upper bound is
// editor_max_prompts.
constexpr int min_prompts = 3;

// Counters and flags get their starting values only at construction, so one object serves one
// walk. It keeps references to both names, both files and the problem list, which must all outlive
// it.
class Walker : public zesta::LessonWalk {
  public:
    Walker(const std::string& script_name, TextFile& script, const std::string& theme_name,
           TextFile& theme, std::vector<zesta::Diagnostic>& problems)
        : LessonWalk(script),
          script_name_(script_name),
          script_(script),
          theme_name_(theme_name),
          theme_(theme),
          problems_(problems) {}

    WalkSummary walk() {
        // Set before run(), so that theme_problem() has a place to report even if the very first
        // read runs off the end of the theme.
        theme_last_ = theme_.line;
        run();
        // Must follow run(), because only then is every line still ahead of the cursor a line the
        // script did not take.
        check_theme_used_up();
        return summary_;
    }

  private:
    // An empty line changes nothing. After "pre" with the number 2, the first message lowers
    // no_wait_ to 1 and sets awaiting_closer_; a second message before any section starts is
    // reported, since the first is still open.
    void message(const char* line) override {
        if (*line == '\0') return;
        if (awaiting_closer_) {
            script_problem(line,
                           "a message shown after \"pre\" without a wait stays on the screen:"
                           " the next line does not close it");
        }
        if (no_wait_ > 0) {
            --no_wait_;
            awaiting_closer_ = true;
        }
    }

    // The section's name and line are stored before check_closer() runs, because where() builds
    // the text of its report from them.
    void section_starts(const CommandLine& command, const char* line) override {
        section_ = command.keyword == Keyword::heading
                       ? std::string(command.text)
                       : std::string(zesta::keyword_text(command.keyword));
        section_line_ = zesta::text_file_line_number(script_, line);
        section_text_ = line;
        if (awaiting_closer_) check_closer(command.keyword, line);
    }

    // A help must begin with "?"; anything else taken must be a non-empty line of kind text, so a
    // command line in its place is reported. Null is tested before the line is looked at.
    void script_taken(const char* line, zesta::ScriptTake kind, std::string_view what) override {
        if (kind == zesta::ScriptTake::help) {
            if (line == nullptr || *line != '?')
                script_problem(line, "no help line for " + std::string(what));
        } else if (line == nullptr || *line == '\0' ||
                   zesta::line_kind(line) != zesta::LineKind::text) {
            script_problem(line, "no text line for " + std::string(what));
        }
    }

    // The Sections list is kept for heading(), so that block has to come before the headings it
    // names.
    void block_read(Keyword keyword, const std::vector<std::string>& lines, bool ended) override {
        if (keyword == Keyword::sections) summary_.sections = lines;
        if (!ended) script_problem(nullptr, "no empty line ends the block");
    }

    // Both reads move the theme cursor, so the question has to be taken before its help, as they
    // stand in the theme.
    void response_after_choice() override {
        theme_text("the topic question");
        theme_help("the help of the answer box");
        summary_.instruction_lines += 4;
    }

    void writing(Keyword keyword, zesta::WritingPrompt prompt) override {
        // Set before the early returns, so that the section counts for a later "goto loop" even
        // when its prompt is missing or comes from the script.
        if (keyword == Keyword::select_write) select_write_in_loop_ = true;
        if (prompt == zesta::WritingPrompt::none) {
            script_problem(nullptr, "the script ends where the prompt should follow");
            return;
        }
        if (prompt == zesta::WritingPrompt::script) return;
        // The body block is read at the first writing section that needs the theme's prompts.
        // Later ones add their 3 instruction lines without moving the theme cursor.
        if (!body_read_) body_block();
        summary_.instruction_lines += 3;
    }

    void theme_message() override { theme_section(); }
    void sentence_beginning() override { complete(); }
    void sample_sentence(const char* line) override { sample_sentence_line(line); }

    bool other_section(const CommandLine& command, const char* line) override {
        switch (command.keyword) {
            case Keyword::loop:
                // loop_seen_ stays set for the rest of the walk, while select_write_in_loop_
                // starts again at each "//loop", so a "select write" from an earlier loop does not
                // count for this one.
                loop_seen_ = true;
                select_write_in_loop_ = false;
                break;
            case Keyword::goto_loop:
                if (!loop_seen_)
                    script_problem(line, "\"goto loop\" without a \"//loop\" before it");
                else if (!select_write_in_loop_)
                    script_problem(line,
                                   "the loop holds no \"select write\": writer passes over"
                                   " \"goto loop\" and the loop runs once");
                break;
            case Keyword::heading:
                heading(command, line);
                break;
            default:
                break;
        }
        return true;
    }

    bool end_reached(const char*) override { return false; }

    // The messages that "pre" keeps from waiting must be closed by the
    // section that follows them, which takes them as its prompt.
    void check_closer(Keyword keyword, const char* line) {
        // Cleared first, so that a section that does not close the message is reported once and
        // not again at the sections after it.
        awaiting_closer_ = false;
        switch (keyword) {
            case Keyword::write_topic:
            case Keyword::write_conclusion:
            case Keyword::pick:
            case Keyword::pick_all:
                return;
            case Keyword::heading:
                // A heading does not close the message but is no fault either. The flag is set
                // again so that the next section is judged instead.
                awaiting_closer_ = true;
                return;
            default:
                script_problem(line,
                               "a message shown after \"pre\" without a wait stays on the "
                               "screen: this section does not close it");
        }
    }

    void choose_from(const CommandLine& command) override {
        if (command.number < 1) script_problem(section_text_, "no number of entries to show");
        // The title is the line where the theme cursor already stands, so it is tested without a
        // read; the help is then the next line.
        if (theme_.line == nullptr || *theme_.line == '\0') theme_problem("an empty topic title");
        theme_help("the help of the topic in the chooser");
        summary_.instruction_lines += 4;
    }

    void prewriting(const CommandLine& command) override {
        summary_.required_entries = command.number;
        if (command.number < 1) script_problem(section_text_, "no number of required entries");
        // Takes prompt and help in pairs up to the empty line that ends the list: 4 prompts use 9
        // lines. If the theme runs out first, theme_text() reports it and returns null, which ends
        // the loop too.
        for (;;) {
            const char* prompt =
                theme_text("a pre-writing prompt or the empty line after them", true);
            if (prompt == nullptr || *prompt == '\0') break;
            ++summary_.prompts;
            // Testing for equality gives one report however long the list is. Reading goes on, so
            // that the cursor still reaches the end of the list for the next section.
            if (summary_.prompts == editor_max_prompts + 1) {
                theme_problem("more than 10 pre-writing prompts: the theme editor's limit is 10");
            }
            theme_help("the help of a pre-writing prompt");
        }
        if (summary_.prompts < min_prompts) {
            theme_problem("only " + std::to_string(summary_.prompts) +
                          " pre-writing prompts: a theme gives 3 to 10");
        }
        // message() counts this down, one for each message shown without a wait. Zero or a
        // negative number leaves every message waiting.
        no_wait_ = command.number;
        summary_.instruction_lines += 4;
    }

    // The first writing step reads the body block from its start; the last
    // pass of the writing loop leaves the theme on "//body end".
    void body_block() {
        // Set before anything is read, so that a block that fails here is not tried again from a
        // wrong place by the next writing section.
        body_read_ = true;
        // The cursor may already stand on the start line. Reading on without this test would take
        // the first prompt for the start line.
        if (theme_.line == nullptr || std::strcmp(theme_.line, "//body start") != 0) {
            const char* line = theme_text("the line \"//body start\"");
            if (line == nullptr) return;
            if (std::strcmp(line, "//body start") != 0) {
                theme_problem("found \"" + std::string(line) +
                              "\" where the body block should begin");
                return;
            }
        }
        // Stays on "//body start", one step before the first prompt. The step count in
        // check_body_reading() depends on that.
        char* start = theme_.line;
        for (;;) {
            const char* prompt = theme_text("a writing prompt or \"//body end\"");
            if (prompt == nullptr) return;
            // The end line is looked for only where a prompt is due, so the pairs before it must
            // be complete for it to be found.
            if (std::strcmp(prompt, "//body end") == 0) break;
            if (*prompt == '\0' || *prompt == '?') theme_problem("a writing prompt is missing");
            ++summary_.body_pairs;
            theme_help("the help of a writing prompt");
        }
        char* end = theme_.line;
        // One pair for each pre-writing prompt and one general pair: 4 prompts need 5 pairs, which
        // is 10 lines between the start and end lines.
        if (summary_.body_pairs != summary_.prompts + 1) {
            theme_problem("the body block holds " + std::to_string(summary_.body_pairs) +
                          " prompt pairs; its " + std::to_string(summary_.prompts) +
                          " pre-writing prompts and the general pair need " +
                          std::to_string(summary_.prompts + 1));
        }
        check_body_reading(start);
        // The check above moves the cursor. Back on "//body end", the next section reads the line
        // after the block.
        theme_.line = end;
    }

    // Reads every pair as writer does for each idea: idea k takes pair k, the
    // ideas beyond the block take its last pair.
    void check_body_reading(char* start) {
        // Without pairs there is no last one to fall back on, and wanted would become -1.
        if (summary_.body_pairs == 0) return;
        // Runs two ideas past the block to test the fallback: with 4 pairs, items 0 to 5 are
        // tried, and items 4 and 5 both want pair 3.
        for (int item = 0; item <= summary_.body_pairs + 1; ++item) {
            theme_.line = start;
            zesta::BodyPair pair = zesta::theme_body_pair(theme_, item);
            int wanted = std::min(item, summary_.body_pairs - 1);
            theme_.line = start;
            const char* expected = nullptr;
            // The prompt of pair n lies 2n + 1 lines after the start line. For wanted = 3, k runs
            // from 0 to 6, and the seventh step lands on the fourth prompt.
            for (int k = 0; k <= 2 * wanted; ++k) expected = zesta::text_file_next_line(theme_);
            if (!pair.found || expected == nullptr ||
                std::strcmp(pair.prompt, expected) != 0) {
                theme_problem("writing about idea " + std::to_string(item + 1) +
                              " does not find its prompt pair");
                return;
            }
        }
    }

    void theme_section() {
        // Counted even when the lines turn out to be missing, so that the next "theme" section is
        // still checked against the lines due to its own position.
        ++theme_count_;
        // Both lines are taken before either is judged, so that a wrong message does not shift the
        // reading of its help.
        const char* text = theme_text("the message of a \"theme\" section");
        const char* help = theme_help("the help of a \"theme\" message");
        if (text == nullptr || help == nullptr) return;
        if (theme_count_ == 1) {
            expect_line(text, topic_message, "the theme editor's topic sentence message");
            expect_line(help, topic_message_help, "the theme editor's topic sentence help");
        } else if (theme_count_ <= 3) {
            bool topic = theme_count_ == 2;
            std::string sentence = example(text, topic ? topic_intro : conclusion_intro,
                                           topic ? "topic" : "concluding");
            (topic ? topic_sentence_ : concluding_sentence_) = sentence;
            expect_line(help, topic ? topic_help : conclusion_help, "the theme editor's help");
            summary_.instruction_lines += 4;
        } else {
            script_problem(script_.line,
                           "a fourth \"theme\" section: the theme editor writes no "
                           "lines for it, so writer would read the wrong ones");
        }
    }

    // Returns what follows the two backslashes, for sample_sentence_line() to expect again later.
    // In "AB\\cd." with the introduction "AB", split is 2 and the sentence starts at 4. A
    // different introduction, no double backslash or nothing after it is reported and gives an
    // empty sentence.
    std::string example(const char* text, std::string_view intro, const char* kind) {
        std::string_view line(text);
        std::size_t split = line.find("\\\\");
        if (!line.starts_with(intro) || split == std::string_view::npos ||
            split + 2 == line.size()) {
            theme_problem(
                std::string("the ") + kind +
                " sentence example is not written as the "
                "theme editor writes it: its introduction, two backslashes, the sentence");
            return "";
        }
        return std::string(line.substr(split + 2));
    }

    // All three lines are read in theme order before any comparison. The first section and the
    // later ones have different fixed texts; the beginning has none and only must not be empty.
    void complete() {
        const char* text = theme_text("the message of a \"complete\" section");
        const char* beginning = theme_text("the sentence beginning to complete");
        const char* help = theme_help("the help of a \"complete\" section");
        if (text != nullptr && help != nullptr) {
            bool first = complete_count_ == 0;
            expect_line(text, first ? first_complete : later_complete,
                        "the theme editor's \"complete\" message");
            expect_line(help, first ? first_complete_help : later_complete_help,
                        "the theme editor's \"complete\" help");
        }
        if (beginning != nullptr && *beginning == '\0')
            theme_problem("an empty sentence beginning");
        ++complete_count_;
        summary_.instruction_lines += 2;
    }

    // Sets the section name and line itself, so that reports point here. The first sample must
    // repeat the sentence of the second "theme" section and the second that of the third, so those
    // have to come earlier in the script. Further samples are read but not compared.
    void sample_sentence_line(const char* line) {
        section_ = zesta::theme_help_line;
        section_line_ = zesta::text_file_line_number(script_, line);
        ++sample_count_;
        const char* text = theme_text("the sample sentence of \"?//theme\"", true);
        summary_.instruction_lines += 1;
        if (text == nullptr || sample_count_ > 2) return;
        bool topic = sample_count_ == 1;
        std::string wanted = std::string(topic ? topic_sample : conclusion_sample) +
                             (topic ? topic_sentence_ : concluding_sentence_);
        expect_line(text, wanted,
                    topic ? "the sample topic sentence" : "the sample concluding sentence");
    }

    void heading(const CommandLine& command, const char* line) {
        const auto& names = summary_.sections;
        // The match is exact, letter case included. If no Sections block was read, the list is
        // empty and each heading is reported.
        if (std::find(names.begin(), names.end(), command.text) == names.end()) {
            script_problem(line, "the heading is not in the Sections list");
        }
    }

    void check_theme_used_up() {
        for (const char* line = zesta::theme_next_text(theme_); line != nullptr;
             line = zesta::theme_next_text(theme_)) {
            // Empty lines at the end are passed over. The first line with text is reported and
            // stops the search, so a long remainder gives one report.
            if (*line != '\0') {
                section_ = "end of the script";
                theme_problem("the theme holds lines that the script never reads");
                return;
            }
        }
    }

    // --- reading steps with their reports -------------------------------
    const char* theme_text(const std::string& what, bool empty_allowed = false) {
        // Null means that the theme has run out. An unwanted empty line is reported but still
        // returned, so the caller goes on with the cursor in step.
        const char* line = zesta::theme_next_text(theme_);
        // The empty line after the last line end is no line of the theme's own.
        if (line == nullptr || (*line == '\0' && line == theme_.text + theme_.length)) {
            theme_problem("the theme has no line for " + what);
            return nullptr;
        }
        // Kept only for lines really read, as the place to report when a later read leaves the
        // cursor null.
        theme_last_ = theme_.line;
        if (!empty_allowed && *line == '\0') theme_problem("an empty line for " + what);
        return line;
    }

    const char* theme_help(const std::string& what) {
        const char* line = theme_text(what);
        // The line is returned even without its "?", so that the lines after it are still taken in
        // order. An empty line gets two reports, one from theme_text() and this one.
        if (line != nullptr && *line != '?') theme_problem("no help line (\"?\") for " + what);
        return line;
    }

    // The line must not be null, since a string_view is built from it; the callers test that
    // first.
    void expect_line(const char* line, std::string_view wanted, const std::string& what) {
        if (std::string_view(line) != wanted) {
            theme_problem(what + " differs from \"" + std::string(wanted) + "\"");
        }
    }

    std::string where() const {
        return "section \"" + section_ + "\" (" + script_name_ + ":" +
               std::to_string(section_line_) + "): ";
    }

    void theme_problem(const std::string& message) {
        problems_.push_back(zesta::diagnostic_at(
            theme_name_, theme_, theme_.line ? theme_.line : theme_last_, where() + message));
    }

    // A null line stands for the place where the script cursor is now, for faults where a line is
    // absent.
    void script_problem(const char* line, const std::string& message) {
        problems_.push_back(zesta::diagnostic_at(script_name_, script_, line ? line : script_.line,
                                                 where() + message));
    }

    const std::string& script_name_;
    TextFile& script_;
    const std::string& theme_name_;
    TextFile& theme_;
    std::vector<zesta::Diagnostic>& problems_;
    WalkSummary summary_;

    std::string section_ = "start";
    // Points into the script's text and is not a copy. It lets a section report its own command
    // line after the script cursor has moved on.
    const char* section_text_ = nullptr;
    int section_line_ = 1;
    char* theme_last_ = nullptr;
    int no_wait_ = 0;
    bool awaiting_closer_ = false;
    bool loop_seen_ = false;
    bool select_write_in_loop_ = false;  // since the last "//loop"
    bool body_read_ = false;
    int theme_count_ = 0;
    int complete_count_ = 0;
    int sample_count_ = 0;
    // Filled by the second and third "theme" sections and read by the sample sentences, so an
    // example that was rejected leaves its sentence empty.
    std::string topic_sentence_;
    std::string concluding_sentence_;
};

}  // namespace

WalkSummary lesson_walk(const std::string& script_name, zesta::TextFile& script,
                        const std::string& theme_name, zesta::TextFile& theme,
                        std::vector<zesta::Diagnostic>& problems) {
    return Walker(script_name, script, theme_name, theme, problems).walk();
}

}  // namespace lessons
