#pragma once
// The grammar of the lesson script, shared by writer and zq-te so that both
// read a script alike: the kinds of line, the recognition of a command line
// against the section keywords (in their fixed order, each by its own match
// rule) and the number a command line carries after its last blank.
#include <cstdint>
#include <string_view>

namespace zesta {

enum class LineKind {
    command,  // "//" and a section keyword or heading
    help,     // "?" and the help text
    text,     // anything else, or nothing: a message
    ignored,  // one "/" followed by anything but a second "/"
};
LineKind line_kind(const char* line);

// The section keywords in the order they are tried; heading when none matches.
enum class Keyword : uint8_t {
    title,
    sections,
    sample_paragraph,
    show_screens,
    choose_from,
    response_after_choice,
    next_response_after_choice,
    pre_box_title,
    pre,
    select_write,
    write_topic,
    write,
    loop,
    goto_loop,
    theme,
    complete,
    pick_inst,
    pick,
    pick_all,
    write_conclusion,
    show_paragraph,
    edit_paragraph,
    clear_paragraph,
    print_save,
    end,
    heading,  // a section heading: no keyword matched
};
constexpr int keyword_count = static_cast<int>(Keyword::heading);

enum class MatchRule {
    exact,           // the whole text, letter case counting
    exact_any_case,  // the whole text, ignoring letter case
    contains,        // the keyword anywhere in the text
    prefix,          // the text begins with the keyword
};

struct KeywordEntry {
    Keyword keyword;
    std::string_view text;
    MatchRule rule;
};
// The keyword table, in matching order.
const KeywordEntry* keyword_table();
// The keyword's own text ("print/save"); "" for a heading.
std::string_view keyword_text(Keyword keyword);

// The keyword that the text after "//" names, or heading.
Keyword keyword_match(std::string_view command_text);

// The decimal number after the last blank of the line; 0 when there is no
// blank or what follows is not a number.
int number_after_last_blank(const char* line);

struct CommandLine {
    Keyword keyword = Keyword::heading;
    const char* text = "";  // the text after "//" (the heading's text)
    int number = 0;         // for "choose from", "pre" and "show screens"
};
// Reads a line of kind command (it begins with "//").
CommandLine command_line_read(const char* line);

// A help line's text: the line from its second character ("" when empty).
const char* help_line_text(const char* line);

// The script lines that hand a text over to the theme: the help line whose
// help text is the theme's next line, and the line after "write" that takes
// the prompt and its help from the theme's body block.
constexpr std::string_view theme_help_line = "?//theme";
constexpr std::string_view theme_prompt_line = "//theme";
// The lines that open and close a theme's body block.
constexpr std::string_view body_start_line = "//body start";
constexpr std::string_view body_end_line = "//body end";

}  // namespace zesta
