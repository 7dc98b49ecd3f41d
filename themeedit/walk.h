#pragma once
// The walk of the lesson script: wherever a section takes its texts from the
// theme, the teacher is asked for them (state.teacher) and they are written
// (state.output) in the order writer reads them. Every line written ends in
// CR LF.
#include <string>
#include <string_view>

#include "themeedit/editor_state.h"

namespace zqte {

// Walks the script from the script cursor to its end.
void run_section_script(EditorState& state);

// The background of the instruction windows after a section heading: 4, 5,
// 6, then 4 again.
int next_section_colour(int colour);

// Whether a topic title begins with the packed files' magic "KW", and what
// the teacher is told then.
bool title_looks_packed(std::string_view title);
inline constexpr std::string_view packed_title_warning =
    "A title beginning with KW can look like a packed file to older programs. Please begin it "
    "with another word.";

// The sections of the walk.
void prewriting_prompt_list(EditorState& state);  // "pre"
void writing_prompt_list(EditorState& state);     // "select write", "write" with "//theme"
void theme_sentences(EditorState& state);         // "theme"
void sample_sentence_line(EditorState& state);    // "?//theme"
void sentence_beginning(EditorState& state);      // "complete"

// A sentence sample's line: the introduction before its first backslash and
// the sentence after that backslash and a second one right after it.
struct SentenceParts {
    std::string_view introduction, sentence;
};
SentenceParts sentence_split(std::string_view line);

// Writing: the text alone, or the text and a line end.
void write_text(EditorState& state, std::string_view text);
void write_line(EditorState& state, std::string_view text);
// The edit buffer written and kept as the accepted text.
void write_accepted(EditorState& state);
// The edit buffer written as a help line.
void write_help_line(EditorState& state);

// The old theme's and the sample theme's cursors; null without the file.
inline TextFile* old_cursor(EditorState& state) { return state.old_theme.get(); }
inline TextFile* sample_cursor(EditorState& state) { return state.sample_theme.get(); }

}  // namespace zqte
