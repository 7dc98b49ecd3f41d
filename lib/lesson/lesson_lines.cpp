/*
 * Sorts the lines of a lesson script by their first characters and recognises the command on a
 * "//" line. command_line_read is the main path: line_kind lets only commands through,
 * keyword_match tries the table from top to bottom, and for a few keywords number_after_last_blank
 * reads a count from the end of the line. A command that fits no entry becomes a heading instead
 * of an error.
 */
#include "lib/lesson/lesson_lines.h"

#include <array>
#include <climits>

namespace zesta {
namespace {

// The order matters twice. keyword_text uses the keyword's value as the index, so entries must
// stand in the order of the enum. keyword_match takes the first fit, so "pre box title" must come
// before the prefix "pre", which would swallow it. A text such as "pre choose from 3" counts as
// choose_from, because that entry stands earlier.
constexpr std::array<KeywordEntry, keyword_count> keywords{{
    {Keyword::title, "title", MatchRule::exact},
    {Keyword::sections, "sections", MatchRule::exact},
    {Keyword::sample_paragraph, "sample paragraph", MatchRule::exact_any_case},
    {Keyword::show_screens, "show screens", MatchRule::contains},
    {Keyword::choose_from, "choose from", MatchRule::contains},
    {Keyword::response_after_choice, "response after choice", MatchRule::prefix},
    {Keyword::next_response_after_choice, "next response after choice", MatchRule::prefix},
    {Keyword::pre_box_title, "pre box title", MatchRule::exact},
    {Keyword::pre, "pre", MatchRule::prefix},
    {Keyword::select_write, "select write", MatchRule::exact},
    {Keyword::write_topic, "write topic", MatchRule::exact},
    {Keyword::write, "write", MatchRule::exact},
    {Keyword::loop, "loop", MatchRule::exact},
    {Keyword::goto_loop, "goto loop", MatchRule::exact},
    {Keyword::theme, "theme", MatchRule::exact},
    {Keyword::complete, "complete", MatchRule::exact},
    {Keyword::pick_inst, "pick inst", MatchRule::exact},
    {Keyword::pick, "pick", MatchRule::exact},
    {Keyword::pick_all, "pick all", MatchRule::exact},
    {Keyword::write_conclusion, "write conclusion", MatchRule::exact},
    {Keyword::show_paragraph, "show paragraph", MatchRule::exact},
    {Keyword::edit_paragraph, "edit paragraph", MatchRule::exact},
    {Keyword::clear_paragraph, "clear paragraph", MatchRule::exact},
    {Keyword::print_save, "print/save", MatchRule::exact},
    {Keyword::end, "end", MatchRule::exact},
}};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_any_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool matches(const KeywordEntry& entry, std::string_view text) {
    switch (entry.rule) {
        case MatchRule::exact:
            return text == entry.text;
        case MatchRule::exact_any_case:
            return equal_any_case(text, entry.text);
        case MatchRule::contains:
            return text.find(entry.text) != std::string_view::npos;
        case MatchRule::prefix:
            // substr stops at the end of a short text, so "pr" simply compares unequal to "pre".
            // No word end is required: "preface" matches too.
            return text.substr(0, entry.text.size()) == entry.text;
    }
    return false;
}

bool carries_number(Keyword keyword) {
    return keyword == Keyword::choose_from || keyword == Keyword::pre ||
           keyword == Keyword::show_screens;
}

}  // namespace

LineKind line_kind(const char* line) {
    // A line of just "/" has the NUL as its second character and is ignored; an empty line falls
    // through to text.
    if (line[0] == '/') return line[1] == '/' ? LineKind::command : LineKind::ignored;
    if (line[0] == '?') return LineKind::help;
    return LineKind::text;
}

const KeywordEntry* keyword_table() { return keywords.data(); }

std::string_view keyword_text(Keyword keyword) {
    int index = static_cast<int>(keyword);
    return index < keyword_count ? keywords[index].text : std::string_view();
}

Keyword keyword_match(std::string_view command_text) {
    for (const KeywordEntry& entry : keywords) {
        if (matches(entry, command_text)) return entry.keyword;
    }
    // Reached, for example, by "Title", since the exact rule minds case.
    return Keyword::heading;
}

// Read as the classic atoi reads: leading white space, a sign, digits up to
// the first other character; out-of-range values stop at the int limits.
int number_after_last_blank(const char* line) {
    std::string_view text(line);
    size_t blank = text.rfind(' ');
    // With no blank there is no number and the result is 0. A blank at the very end also gives 0:
    // in "//pre 3 " nothing follows the last one.
    if (blank == std::string_view::npos) return 0;
    const char* p = line + blank + 1;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Once value has passed INT_MAX further digits are skipped, so the long long cannot
        // overflow however long the number is. 99999999999 stops growing at 9999999999 and comes
        // back as INT_MAX.
        if (value <= INT_MAX) value = value * 10 + (*p - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

CommandLine command_line_read(const char* line) {
    CommandLine command;
    // Other lines get the default CommandLine.
    if (line_kind(line) != LineKind::command) return command;
    // Blanks after the slashes are kept, so "// title" is matched as " title" and ends up a
    // heading.
    command.text = line + 2;
    command.keyword = keyword_match(command.text);
    if (carries_number(command.keyword)) command.number = number_after_last_blank(line);
    return command;
}

// The first character is dropped without checking that it is "?". An empty line is returned as it
// is, because one step further would pass its NUL.
const char* help_line_text(const char* line) { return line[0] == '\0' ? line : line + 1; }

}  // namespace zesta
