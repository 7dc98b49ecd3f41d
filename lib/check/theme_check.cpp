// Every theme of the chooser, walked through the script as writer reads it:
// the lines each section reads, how long they are and where "%s" can stand;
// then the theme as a file (packed or not, its form, its name) and beside
// the other themes.
#include <algorithm>
#include <cstring>
#include <map>

#include "lib/check/checks.h"
#include "lib/lesson/lesson_walk.h"
#include "lib/lesson/theme_reading.h"
#include "lib/text/text_file.h"
#include "lib/text/unpack.h"
#include "platform/dos/dos.h"

namespace zesta::check {
namespace {

constexpr int theme_name_most = 8;
constexpr int prewriting_most_prompts = 20;
constexpr int editor_most_prompts = 10;
// The boxes under a theme's messages: the answer and entry boxes (a row),
// the completion box (3 rows), the sentence box (4 rows), with their frames.
constexpr int one_row_box = 3;
// Of the 22 rows in the message window, a one-row box leaves 19 for text, this box 17 and the
// sentence box 16.
constexpr int completion_box = 5;
constexpr int sentence_box = 6;

bool is_help(const char* line) { return *line == '?'; }

// One theme walked through the script.
class ThemeWalk : public LessonWalk {
  public:
    // Keeps references, so the report, the script and the theme must outlive the walk. The script
    // is the same object for each theme in turn; the theme belongs to this walk alone.
    ThemeWalk(Report& report, CheckedFile& script, CheckedFile& theme, const MessageRoom& room)
        : LessonWalk(script.text), report_(report), script_(script), theme_(theme), room_(room) {
        total_lines_ = line_total(theme.text);
    }

    // Moves two cursors side by side: run() goes through the script, and the steps below read from
    // the theme what each section asks for. Leftover lines are looked for only when nothing was
    // missing, since a theme that ran out has none. The script is rewound at the end, ready for
    // the next theme.
    void check() {
        text_file_rewind(script_.text);
        text_file_rewind(theme_.text);
        run();
        report_missing();
        if (missing_ == 0) check_used_up();
        text_file_rewind(script_.text);
    }

  private:
    // "a", LF, "b" has one line feed and 2 lines; with a closing LF it has two line feeds and
    // still 2 lines. The empty text returns early, which also keeps end[-1] inside the text.
    static int line_total(const TextFile& text) {
        if (text.text == nullptr || text.length == 0) return 0;
        const char* begin = text.text;
        const char* end = begin + text.length;
        const int lfs = static_cast<int>(std::count(begin, end, '\n'));
        return end[-1] == '\n' ? lfs : lfs + 1;
    }

    // Names the place in the script that asked for the line, while the finding itself stands on
    // the theme's line.
    std::string where() const {
        return "\"" + section_ + "\" (" + script_.name + ":" + std::to_string(section_line_) + ")";
    }
    // Files the finding under the theme's name, by which lesson_check_theme picks out the findings
    // of one theme.
    void add(int line, Severity severity, std::string message) {
        report_.add(theme_.name, line, severity, std::move(message));
    }

    // --- reading, as writer's steps do --------------------------------------
    // The theme's next line; null (counted as missing) past its last line.
    const char* next_line(const std::string& what) {
        TextFile& text = theme_.text;
        const char* line = text_file_next_line(text);
        // After the first missing line each later read counts as missing too, so missing_ is the
        // number of lines the script asks for beyond the theme's end.
        if (line == nullptr || line >= text.text + text.length || missing_ > 0) {
            if (line == nullptr) text.line = nullptr;
            note_missing(what);
            return nullptr;
        }
        check_length(line, what);
        return line;
    }

    // Warns of an empty line but still returns it, so the caller reads on in step with the script.
    // Null means the theme has run out; that is counted already, and callers add no finding of
    // their own. empty_ok is for places where an empty line has a meaning.
    const char* next_text(const std::string& what, bool empty_ok = false) {
        const char* line = next_line(what);
        if (line != nullptr && !empty_ok && *line == '\0')
            add(here(line), Severity::warning, "an empty line for " + what + " of " + where());
        return line;
    }

    // A line without "?" is reported and still taken as the help, which keeps the following reads
    // on the right lines.
    const char* next_help(const std::string& what) {
        const char* line = next_line(what);
        if (line != nullptr && !is_help(line))
            add(here(line), Severity::warning,
                what + " of " + where() + " does not begin with \"?\": writer drops its first "
                "character");
        return line;
    }

    int here(const char* line) const { return text_file_line_number(theme_.text, line); }

    void note_missing(const std::string& what) {
        ++missing_;
        // The first miss alone is put into words, and at once, because where() changes as soon as
        // the next section starts.
        if (missing_ == 1) {
            first_missing_what_ = what + " of " + where();
        }
    }

    void report_missing() {
        if (missing_ == 0) return;
        const int first = total_lines_ + 1;
        std::string message = "the theme ends after line " + std::to_string(total_lines_) +
                              ": the script reads line " + std::to_string(first) + " as " +
                              first_missing_what_;
        if (missing_ > 1)
            message += ", and lines up to " + std::to_string(first + missing_ - 1) + " after it";
        add(first, Severity::error, message + ": writer shows them as empty prompts");
    }

    void check_length(const char* line, const std::string& what) {
        const std::size_t length = std::strlen(line);
        // A line of exactly editor_field_size characters still passes.
        if (length > static_cast<std::size_t>(editor_field_size))
            add(here(line), Severity::warning,
                what + " is " + std::to_string(length) +
                    " characters long: zq-te's fields hold 510, so reworking the theme cuts it");
    }

    // Takes null, so the result of next_text or next_help can be passed straight in; fits does the
    // same.
    void no_answer_yet(const char* line, const std::string& what) {
        if (line != nullptr && std::strstr(line, "%s") != nullptr)
            add(here(line), Severity::warning,
                "\"%s\" in " + what + ": the student has no answer yet there, so it stands for "
                "nothing");
    }

    void fits(const char* line, int below, const std::string& what) {
        if (line != nullptr)
            check_message_fits(report_, theme_.name, here(line), line, room_, below, what);
    }

    // --- the sections that read the theme ----------------------------------
    void section_starts(const CommandLine& command, const char* line) override {
        // A heading goes by its own text and other sections by their keyword, as in the script
        // check, so both name a section alike.
        section_ = command.keyword == Keyword::heading ? std::string(command.text)
                                                       : std::string(keyword_text(command.keyword));
        section_line_ = text_file_line_number(script_.text, line);
    }

    // Line 1 is the chooser's entry (the cursor stands on it); line 2 its help.
    void choose_from(const CommandLine&) override {
        TextFile& text = theme_.text;
        if (total_lines_ == 0) {
            note_missing("the topic title");
            return;
        }
        const char* title = text.text;
        check_length(title, "the topic title");
        if (*title == '\0')
            add(1, Severity::warning, "an empty topic title: the chooser shows an empty entry");
        if (std::strstr(title, "%s") != nullptr)
            add(1, Severity::warning,
                "\"%s\" in the topic title: the chooser shows it as it stands");
        const char* help = next_help("the topic's help in the chooser");
        if (help != nullptr && std::strstr(help, "%s") != nullptr)
            add(2, Severity::warning,
                "\"%s\" in the topic's help: the chooser shows it as it stands");
    }

    // Both lines are looked through for "%s", since the student has typed nothing before this box.
    void response_after_choice() override {
        const char* question = next_text("the topic question");
        no_answer_yet(question, "the topic question");
        fits(question, one_row_box, "the topic question");
        no_answer_yet(next_help("the help of the answer box"), "the help of the answer box");
    }

    void prewriting(const CommandLine&) override {
        for (;;) {
            // The empty line is allowed here because it ends the prompts. Null ends the loop as
            // well, or a theme that stops short would keep it running.
            const char* prompt = next_text("a pre-writing prompt or the empty line after them", true);
            if (prompt == nullptr || *prompt == '\0') break;
            ++prompts_;
            // Compared for equality, so the warning comes once, at prompt 11, and not again at 12
            // and 13. The error at 21 works the same way.
            if (prompts_ == editor_most_prompts + 1)
                add(here(prompt), Severity::warning,
                    "more than 10 pre-writing prompts: zq-te keeps 10 when the theme is reworked");
            if (prompts_ == prewriting_most_prompts + 1)
                add(here(prompt), Severity::error,
                    "more than 20 pre-writing prompts: the pre-writing list holds 20");
            fits(prompt, one_row_box, "the pre-writing prompt");
            // The result can be ignored: if the help is missing, the next read of a prompt gives
            // null and ends the loop.
            next_help("the help of a pre-writing prompt");
        }
    }

    void writing(Keyword, WritingPrompt prompt) override {
        // The body block is read once, at the first writing section that takes its prompt from the
        // theme; body_read_ keeps later ones from reading on past it. A theme that has already run
        // out is left to report_missing.
        if (prompt != WritingPrompt::theme || body_read_ || missing_ > 0) return;
        body_read_ = true;
        TextFile& text = theme_.text;
        const char* start = next_line("the line \"//body start\"");
        if (start == nullptr) return;
        if (start != body_start_line) {
            // The line just read is given back before the search for the body block, so the search
            // starts from the place where the block was expected.
            text_file_prev_line(text);
            if (!theme_back_to_body_start(text)) {
                add(here(start), Severity::error,
                    "\"" + std::string(start).substr(0, 40) + "\" where " + where() +
                        " reads \"//body start\": the writing prompts are missing");
                // Quiets check_used_up: with the block not found, the lines left over would bring
                // a second finding for the same trouble.
                body_missing_ = true;
                return;
            }
        }
        int pairs = 0;
        for (;;) {
            const char* line = next_line("a writing prompt or \"//body end\"");
            if (line == nullptr) return;
            if (line == body_end_line) break;
            ++pairs;
            // An empty line or a help line here means the pairs have lost their prompt. The pair
            // is counted all the same, and its help is read next.
            if (*line == '\0' || is_help(line))
                add(here(line), Severity::warning, "a writing prompt is missing in the body block");
            fits(line, sentence_box, "the writing prompt");
            // Without this return a theme that ends inside the block would go on to the pair
            // counts below, which need the line "//body end".
            if (next_help("the help of a writing prompt") == nullptr) return;
        }
        // One pair belongs to each pre-writing prompt and one is general: 3 prompts need 4 pairs.
        // No pairs at all is an error, any other difference a warning. text.line is the line the
        // cursor stands on, "//body end".
        if (pairs == 0)
            add(here(text.line), Severity::error,
                "an empty body block: writer finds no prompt to write about an idea");
        else if (pairs != prompts_ + 1)
            add(here(text.line), Severity::warning,
                "the body block holds " + std::to_string(pairs) + " prompt pairs; its " +
                    std::to_string(prompts_) + " pre-writing prompts and the general pair need " +
                    std::to_string(prompts_ + 1));
    }

    // No box stands below this message, so it has the full 22 rows.
    void theme_message() override {
        fits(next_text("the message"), 0, "the message");
        next_help("the help of the message");
    }

    void sentence_beginning() override {
        fits(next_text("the message"), completion_box, "the message");
        const char* beginning = next_text("the sentence beginning to complete");
        if (beginning != nullptr) {
            // The three extra characters count against the buffer, so a beginning passes up to
            // sentence_buffer_size - 3 characters.
            const std::size_t length = std::strlen(beginning);
            // The beginning, a blank, and the editor's NUL and LF.
            if (length + 3 > static_cast<std::size_t>(sentence_buffer_size))
                add(here(beginning), Severity::warning,
                    "the sentence beginning is " + std::to_string(length) +
                        " characters long: the completion box holds 247 with its blank, NUL and "
                        "line end, so it is cut");
        }
        next_help("the help of the sentence");
    }

    // Sets the section itself, so that where() points at this script line and not at the section
    // before it. The sample may be empty without a warning.
    void sample_sentence(const char* line) override {
        section_ = theme_help_line;
        section_line_ = text_file_line_number(script_.text, line);
        next_text("the sample sentence", true);
    }

    bool end_reached(const char*) override { return false; }

    void check_used_up() {
        // Goes on from where the walk left the theme's cursor, so it has to run after run() and
        // before any rewind.
        if (body_missing_) return;
        TextFile& text = theme_.text;
        for (const char* line = text_file_next_line(text);
             line != nullptr && line < text.text + text.length; line = text_file_next_line(text)) {
            // Empty lines at the end are passed over. The first line with text gives the one
            // warning, which covers whatever follows.
            if (*line != '\0') {
                add(here(line), Severity::warning,
                    "the script never reads this line or the ones after it");
                return;
            }
        }
    }

    Report& report_;
    CheckedFile& script_;
    CheckedFile& theme_;
    MessageRoom room_;
    std::string section_ = "start";
    int section_line_ = 1;
    int total_lines_ = 0;
    // Zero while the theme still has the lines asked for. Once above zero it stops further reading
    // and the check for leftover lines.
    int missing_ = 0;
    std::string first_missing_what_;
    // Counted by prewriting and compared with the pairs in writing, so the pre-writing section has
    // to come first in the script for the count to match.
    int prompts_ = 0;
    bool body_read_ = false;
    bool body_missing_ = false;
};

// The themes in the chooser's order: writer's directory search.
std::vector<std::string> chooser_themes() {
    std::vector<std::string> names;
    pc::FindData found;
    // The names stay in the order the search gives them, which also decides which of two themes
    // with one title is reported: the later one.
    for (bool more = pc::dos_find_first("*.thm", 0, found); more; more = pc::dos_find_next(found))
        names.push_back(found.name);
    return names;
}

// zq-te lists a theme only when its name before ".thm" can be typed there.
void check_name(Report& report, const std::string& file) {
    // Takes off the 4 characters of ".thm": "LESSON1.THM" leaves "LESSON1". The names come from
    // the "*.thm" search; a name shorter than 4 characters would make the subtraction wrap around.
    const std::string stem = file.substr(0, file.size() - 4);
    // The empty name needs its own test, because all_of is true for an empty range.
    const bool typeable = !stem.empty() && stem.size() <= theme_name_most &&
                          std::all_of(stem.begin(), stem.end(), [](char c) {
                              return pc::dos_name_character(static_cast<unsigned char>(c));
                          });
    if (!typeable)
        report.add(file, 0, Severity::warning,
                   "zq-te cannot offer this theme: its name before \".thm\" must be 1 to 8 "
                   "characters without blanks or dots");
}

// How the file is stored: what stops writer, what older programs misread,
// what is only worth a note.
bool check_form(Report& report, const CheckedFile& theme) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(theme.bytes.data());
    // Looked up before the status, because the wording of the error below depends on it.
    const bool magic = packed_magic(bytes, theme.bytes.size());
    if (!theme.ok()) {
        report.add(theme.name, 0, Severity::error,
                   (magic ? "the theme begins with \"KW\" and does not read as a packed file: "
                          : "the theme " + read_trouble(theme) + ": ") +
                       std::string("writer stops at the chooser with \"Trouble with file ") +
                       theme.name + ".\"");
        return false;
    }
    // Bytes that begin with "KW" may be a packed file or a plain title. If the text as read still
    // begins with "KW", it was taken as plain.
    const bool read_as_packed = magic && std::strncmp(theme.text.text, "KW", 2) != 0;
    if (magic && !read_as_packed)
        report.add(theme.name, 1, Severity::warning,
                   "the title begins with \"KW\": it can look like a packed file to older programs");
    // The notes below look at the stored bytes, which in a packed file are not the text.
    if (read_as_packed) return true;
    const std::string_view stored(theme.bytes);
    // Needs a line feed and no carriage return anywhere; a file of a single line or with mixed
    // line ends gets no note.
    if (stored.find('\n') != std::string_view::npos && stored.find('\r') == std::string_view::npos)
        report.add(theme.name, 0, Severity::note, "LF-only line ends (read as CR LF)");
    if (plain_file_is_utf8(stored))
        report.add(theme.name, 0, Severity::note, "stored as UTF-8");
    return true;
}

}  // namespace

// Takes the themes in the chooser's order and checks each one's name, stored form, title and
// lines. What concerns the themes together is placed on the script's "choose from" line, what
// concerns one theme on that theme. The script must have been read, and `facts` must come from the
// same script.
void check_themes(Report& report, CheckedFile& script, const ScriptFacts& facts) {
    const std::vector<std::string> names = chooser_themes();
    if (names.empty()) {
        report.add(script.name, facts.choose_from_line, Severity::error,
                   "no *.thm file in the lesson folder: writer stops with \"No *.thm files!\"");
        return;
    }
    // Without "choose from" the line and the visible count are both 0, and the first test keeps
    // that 0 from being compared. With 7 themes and 5 visible, the warning is given.
    if (facts.choose_from_line > 0 && static_cast<int>(names.size()) > facts.chooser_visible)
        report.add(script.name, facts.choose_from_line, Severity::warning,
                   std::to_string(names.size()) + " themes, and the chooser shows " +
                       std::to_string(facts.chooser_visible) +
                       " at a time: students reach the others only by scrolling down");
    // Worked out once, since the Sections list is the same for each theme.
    const MessageRoom room = message_room(facts.sections);
    std::map<std::string, std::string> titles;  // first line -> the theme that has it
    for (const std::string& name : names) {
        CheckedFile theme;
        checked_read(report, theme, name);
        check_name(report, name);
        // A theme that could not be read has no title or lines to check; its error is already
        // added.
        if (!check_form(report, theme)) continue;
        const std::string title = first_line(theme);
        // emplace leaves the first owner of a title in place, so a second and a third theme with
        // that title both name the first. Titles are compared exactly, and two empty ones count as
        // the same.
        const auto [seen, fresh] = titles.emplace(title, name);
        if (!fresh)
            report.add(name, 1, Severity::warning,
                       "the same title as " + seen->second + ": the chooser shows both alike");
        ThemeWalk(report, script, theme, room).check();
    }
}

}  // namespace zesta::check
