// The lesson script on its own: its grammar as writer reads it, its
// Sections list and headings, the writing loop, and whether its messages fit
// writer's screen.
#include <algorithm>

#include "lib/check/checks.h"
#include "lib/lesson/lesson_walk.h"

namespace zesta::check {
namespace {

constexpr int chooser_most_visible = 5;
constexpr int prewriting_most_required = 20;
// The entry box under "pre"'s prompt for further ideas: a row and its frame.
constexpr int entry_box_rows = 3;

// Walks the script once; the overrides below are the steps of LessonWalk's run. section_starts
// notes the name and line of the section, and the other steps use them to word and place their
// findings. What is gathered on the way (the Sections names, the chooser's number, the headings,
// the loop flags) serves later steps, and the part in facts_ goes on to the theme checks.
class ScriptWalk : public LessonWalk {
  public:
    ScriptWalk(Report& report, CheckedFile& script)
        : LessonWalk(script.text), report_(report), script_(script) {}

    ScriptFacts check() {
        check_nul_byte();
        run();
        // Has to follow run(), because it compares the Sections names with the headings of the
        // whole script.
        check_sections_used();
        if (!end_seen_)
            add(0, Severity::warning,
                "no \"end\": the lesson stops at the last line without marking the student's "
                "record free");
        return facts_;
    }

  private:
    int line_of(const char* line) const {
        // A null line means the script ran out, so the finding goes to the script's end.
        return line != nullptr ? text_file_line_number(script_.text, line) : last_line();
    }
    int last_line() const {
        const TextFile& text = script_.text;
        // The position just past the last character stands for the end; a script without text
        // gives 0, the file as a whole.
        return text.text == nullptr ? 0 : text_file_line_number(text, text.text + text.length);
    }
    void add(int line, Severity severity, std::string message) {
        report_.add(script_.name, line, severity, std::move(message));
    }

    // The loader ends a line at a NUL and turns no CR into a line end after
    // it, so everything behind the first NUL reads as one line.
    void check_nul_byte() {
        const std::string& bytes = script_.bytes;
        const std::size_t at = bytes.find('\0');
        // A script stored with "KW" in front is left out: this check counts line ends in the
        // stored bytes, and those of a packed file are not its text.
        if (at == std::string::npos || bytes.starts_with("KW")) return;
        const auto before = bytes.begin() + static_cast<std::ptrdiff_t>(at);
        const int line = 1 + static_cast<int>(std::count(bytes.begin(), before, '\n'));
        add(line, Severity::error, "a NUL byte: writer reads the rest of the file as part of this line");
    }

    void section_starts(const CommandLine& command, const char* line) override {
        section_ = command.keyword == Keyword::heading ? std::string(command.text)
                                                       : std::string(keyword_text(command.keyword));
        section_line_ = line_of(line);
    }

    void script_taken(const char* line, ScriptTake kind, std::string_view what) override {
        const std::string section = "\"" + section_ + "\" (line " + std::to_string(section_line_) + ")";
        if (line == nullptr) {
            add(last_line(), Severity::error,
                "the script ends where " + std::string(what) + " of " + section + " should follow");
            // The tests below read the line's first character, so a null line must not get past
            // this point.
            return;
        }
        if (kind == ScriptTake::help && *line != '?') {
            add(line_of(line), Severity::warning,
                "writer takes this line as " + std::string(what) + " of " + section +
                    ", but it is no help line (\"?\")");
        } else if (kind == ScriptTake::text && line_kind(line) == LineKind::command) {
            add(line_of(line), Severity::warning,
                "writer takes this command line as " + std::string(what) + " of " + section);
        } else if (kind == ScriptTake::text && what == "the prompt for further ideas") {
            // This prompt is picked out by its wording, so the string compared above must stay the
            // same as the one LessonWalk passes, or the check falls silent. The entry box leaves
            // it 22 - 3 = 19 rows.
            check_message_fits(report_, script_.name, line_of(line), line, room(), entry_box_rows,
                               "the prompt");
        }
    }

    void block_read(Keyword keyword, const std::vector<std::string>& lines, bool ended) override {
        if (!ended)
            add(section_line_, Severity::error,
                "no empty line ends the \"" + std::string(keyword_text(keyword)) +
                    "\" block: it runs to the end of the script");
        if (keyword != Keyword::sections) return;
        // A later Sections block replaces an earlier one. room() depends on these names, so a
        // message that comes before the block is measured beside a list only as wide as its title.
        facts_.sections = lines;
        sections_line_ = section_line_;
        const int rows = sections_list_rows(static_cast<int>(lines.size()));
        if (rows > screen_rows)
            add(section_line_, Severity::warning,
                "a Sections list of " + std::to_string(lines.size()) + " names is " +
                    std::to_string(rows) + " rows tall: the screen has " +
                    std::to_string(screen_rows));
    }

    void choose_from(const CommandLine& command) override {
        facts_.choose_from_line = section_line_;
        // Held within 1 to 5: "choose from 8" gives 5 and "choose from 0" gives 1. check_themes
        // compares this clamped number, not the written one, with the count of themes.
        facts_.chooser_visible = std::clamp(command.number, 1, chooser_most_visible);
        if (command.number < 1 || command.number > chooser_most_visible)
            add(section_line_, Severity::warning,
                "\"choose from " + std::to_string(command.number) +
                    "\": the chooser shows 1 to 5 themes at once, so it shows " +
                    std::to_string(facts_.chooser_visible));
    }

    void prewriting(const CommandLine& command) override {
        // 0 to 20 pass; 25 is reported as 20 and -1 as 0.
        if (command.number < 0 || command.number > prewriting_most_required)
            add(section_line_, Severity::warning,
                "\"pre " + std::to_string(command.number) +
                    "\": the pre-writing list holds 20 ideas, so writer asks for " +
                    std::to_string(std::clamp(command.number, 0, prewriting_most_required)));
    }

    void writing(Keyword keyword, WritingPrompt) override {
        // Remembered for the "goto loop" case in other_section, which takes it as the way out of
        // the loop.
        if (keyword == Keyword::select_write) select_write_in_loop_ = true;
    }

    bool other_section(const CommandLine& command, const char* line) override {
        switch (command.keyword) {
            case Keyword::loop:
                loop_seen_ = true;
                // A "select write" that stands before the loop does not count for it, so the flag
                // starts afresh here.
                select_write_in_loop_ = false;
                break;
            case Keyword::goto_loop:
                // The missing "//loop" is tested first and hides the second error: without a loop
                // there is no stretch to search for "select write".
                if (!loop_seen_)
                    add(line_of(line), Severity::error,
                        "\"goto loop\" without a \"//loop\" before it: writer goes back to the "
                        "script's first line");
                else if (!select_write_in_loop_)
                    add(line_of(line), Severity::error,
                        "no \"select write\" between \"//loop\" and \"goto loop\": the writing loop "
                        "has no way to end");
                break;
            case Keyword::heading:
                heading(command.text, line);
                break;
            default:
                break;
        }
        return true;
    }

    bool end_reached(const char*) override {
        end_seen_ = true;
        return false;
    }

    void message(const char* line) override {
        if (*line != '\0')
            check_message_fits(report_, script_.name, line_of(line), line, room(), 0, "the message");
    }

    void heading(const char* text, const char* line) {
        const auto& names = facts_.sections;
        // Kept even when the name is unknown. check_sections_used looks through the full
        // collection at the end, while the test below sees just the Sections names read so far.
        headings_.emplace_back(text);
        // The match is exact, so a heading that differs from its Sections name by case alone is
        // reported.
        if (std::find(names.begin(), names.end(), text) == names.end())
            add(line_of(line), Severity::warning,
                "\"//" + std::string(text) +
                    "\" is neither a keyword nor a name of the Sections list: writer takes it as a "
                    "heading and marks no section");
    }

    void check_sections_used() {
        for (std::size_t i = 0; i < facts_.sections.size(); ++i) {
            const std::string& name = facts_.sections[i];
            if (std::find(headings_.begin(), headings_.end(), name) == headings_.end())
                add(sections_line_ + 1 + static_cast<int>(i), Severity::warning,
                    "the Sections name \"" + name + "\" is never a heading: it is never marked");
        }
    }

    MessageRoom room() const { return message_room(facts_.sections); }

    Report& report_;
    CheckedFile& script_;
    ScriptFacts facts_;
    std::vector<std::string> headings_;
    // This name and the line below it are what findings carry until section_starts is first
    // called.
    std::string section_ = "start";
    int section_line_ = 1;
    int sections_line_ = 0;
    bool loop_seen_ = false;
    bool select_write_in_loop_ = false;
    bool end_seen_ = false;
};

}  // namespace

// Rewinds the script before the walk, so that it begins at the first line, and again after it, so
// that the caller gets it back at its start. The facts are returned by value and outlive the walk.
// A caller that wants the facts without these findings passes a separate report, as
// lesson_check_theme does.
ScriptFacts check_script(Report& report, CheckedFile& script) {
    text_file_rewind(script.text);
    ScriptFacts facts = ScriptWalk(report, script).check();
    text_file_rewind(script.text);
    return facts;
}

}  // namespace zesta::check
